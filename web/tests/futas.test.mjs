// The page's run view in headless Chromium, opened from file://, driven by the keyboard as a
// user drives it: the start, the N box's rules and refusals, live and quiet runs, the
// methods, the shortcuts, and that nothing is ever fetched from a network.
//
// usage: node futas.test.mjs ZORVANTO.HTML VERSION
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { futasVege, indit, jelentes, kesz, megnyit, nBeir, oldalUtja, szoveg, tabla } from './bongeszo.mjs';

const verzio = process.argv[3];
let b;

before(async () => { b = await indit(); });
after(async () => { await b?.vege(); });

async function uj() {
  await megnyit(b.lap);
  return b.lap;
}

function faktorialis(n) {
  return n <= 1 ? 1 : n * faktorialis(n - 1);
}

// Every row and every column of an N × N table sums to 2·N!.
function osszegekRendben(t, n) {
  assert.equal(t.fej.length, n);
  assert.deepEqual(t.fej, Array.from({ length: n }, (_, i) => String(i + 1)));
  const cel = 2 * faktorialis(n);
  const szamok = t.sorok.map((sor) => sor.slice(1).map(Number));
  for (let i = 0; i < n; i += 1) {
    assert.equal(t.sorok[i][0], String(i + 1));
    assert.equal(szamok[i].reduce((a, x) => a + x, 0), cel, `row ${i + 1}`);
    assert.equal(szamok.reduce((a, sor) => a + sor[i], 0), cel, `column ${i + 1}`);
  }
}

function permutacioE(felirat, n) {
  const m = /^Permutáció: (\d+)$/.exec(felirat);
  assert.ok(m, felirat);
  const jegyek = n === 10 ? m[1].replace('10', 'X') : m[1];
  assert.equal([...jegyek].sort().join(''), [...'123456789X'.slice(0, n)].sort().join(''));
}

async function sor(lap, kulcs) {
  return (await jelentes(lap)).split('\n').filter((s) => s.startsWith(`${kulcs}: `)).map((s) => s.slice(kulcs.length + 2));
}

test('a file:// page loads with its version, in Hungarian, the N box focused', async () => {
  // In the file itself too, so that a page whose module cannot start still shows it.
  assert.ok(readFileSync(oldalUtja(), 'utf8').includes(`id="verzio">${verzio}<`));
  const lap = await uj();
  assert.equal(await lap.evaluate(() => document.documentElement.lang), 'hu');
  assert.equal(await szoveg(lap, 'verzio'), verzio);
  assert.equal(await lap.evaluate(() => document.activeElement.id), 'edN');
  assert.equal(await lap.$eval('#edN', (e) => e.value), '4');
  const t = await tabla(lap);
  assert.deepEqual(t.fej, ['1', '2', '3', '4', '5', '6', '7', '8', '9']);
  assert.ok(t.sorok.every((s) => s.slice(1).every((c) => c === '')));
  assert.equal(await szoveg(lap, 'lbPerm'), 'Permutáció:');
  assert.deepEqual(await sor(lap, 'futas'), []);
});

test('Enter on 4 runs 48 trials; the same N again makes no run', async () => {
  const lap = await uj();
  await lap.keyboard.press('Enter');
  await futasVege(lap);
  osszegekRendben(await tabla(lap), 4);
  permutacioE(await szoveg(lap, 'lbPerm'), 4);
  const elotte = await tabla(lap);
  await nBeir(lap, '4');
  await lap.keyboard.press('Tab'); // leaving the box ends its editing too
  await kesz(lap);
  assert.equal((await sor(lap, 'futas')).length, 1);
  assert.deepEqual(await tabla(lap), elotte);
});

test('refused texts turn the box red, put 4 back and keep the focus and the table', async () => {
  const lap = await uj();
  await nBeir(lap, '3');
  await futasVege(lap);
  const elotte = await tabla(lap);
  for (const rossz of ['0', '11', '-3', 'abc', '4 ', '', '7.0', '1e1', '2147483648']) {
    await nBeir(lap, rossz);
    await kesz(lap);
    assert.equal(await lap.$eval('#edN', (e) => e.value), '4', JSON.stringify(rossz));
    assert.equal(await lap.$eval('#edN', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await lap.evaluate(() => document.activeElement.id), 'edN');
    assert.deepEqual(await tabla(lap), elotte);
    assert.notEqual(await szoveg(lap, 'edNHiba'), '', 'the refusal is said, not only shown in red');
  }
  assert.deepEqual(await sor(lap, 'futas'), ['3 MinKiv 12 12 teljes']);
});

test('a refusal, then the 4 it put back, stays red with no run; 5 rebuilds', async () => {
  const lap = await uj();
  await nBeir(lap, '4');
  await futasVege(lap);
  await nBeir(lap, 'x');
  await lap.waitForFunction(() => document.getElementById('edN').getAttribute('aria-invalid') === 'true');
  await lap.keyboard.press('Enter');
  await kesz(lap);
  assert.equal(await lap.$eval('#edN', (e) => e.getAttribute('aria-invalid')), 'true');
  assert.equal((await sor(lap, 'futas')).length, 1);
  await nBeir(lap, '5');
  await futasVege(lap);
  assert.equal(await lap.$eval('#edN', (e) => e.getAttribute('aria-invalid')), 'false');
  osszegekRendben(await tabla(lap), 5);
});

test('+5, 05, $5, 0x5, &5 and a leading blank are all 5', async () => {
  const lap = await uj();
  for (const jo of ['+5', '05', '$5', '0x5', '&5', ' 5', '%101']) {
    await nBeir(lap, '1');
    await futasVege(lap);
    await nBeir(lap, jo);
    await futasVege(lap);
    assert.deepEqual(await sor(lap, 'N'), ['5'], jo);
    osszegekRendben(await tabla(lap), 5);
  }
});

test('N = 1 gives one cell of 2 and the label 1', async () => {
  const lap = await uj();
  await nBeir(lap, '1');
  await futasVege(lap);
  assert.deepEqual((await tabla(lap)).sorok, [['1', '2']]);
  assert.equal(await szoveg(lap, 'lbPerm'), 'Permutáció: 1');
});

test('Alt+C between runs makes N = 10 quiet; the button comes back after it', async () => {
  const lap = await uj();
  await lap.keyboard.down('Alt');
  await lap.keyboard.press('c');
  await lap.keyboard.up('Alt');
  await lap.waitForFunction(() => document.getElementById('btLassan').disabled);
  await nBeir(lap, '10');
  await futasVege(lap);
  osszegekRendben(await tabla(lap), 10);
  permutacioE(await szoveg(lap, 'lbPerm'), 10);
  assert.equal(await lap.$eval('#btLassan', (e) => e.disabled), false);
  assert.deepEqual(await sor(lap, 'futas'), ['10 MinKiv 7257600 0 teljes']);
  assert.deepEqual(await sor(lap, 'Lassan'), ['1']);
});

test('Csendben during a live run of 10: the rest goes quiet, the table whole', async () => {
  const lap = await uj();
  await nBeir(lap, '10');
  await lap.waitForFunction(() => Number(document.querySelector('#sgGyak tbody td')?.textContent) > 0);
  await lap.click('#btLassan');
  await futasVege(lap);
  osszegekRendben(await tabla(lap), 10);
  const [f] = await sor(lap, 'futas');
  const [n, modszer, huzott, eloben, teljes] = f.split(' ');
  assert.deepEqual([n, modszer, huzott, teljes], ['10', 'MinKiv', '7257600', 'teljes']);
  assert.ok(Number(eloben) > 0 && Number(eloben) < 7257600, f);
  assert.equal(await lap.$eval('#btLassan', (e) => e.disabled), false);
});

test('Ctrl+2 reruns the same N by insertion; Beszúr again does nothing', async () => {
  const lap = await uj();
  await nBeir(lap, '4');
  await futasVege(lap);
  await lap.evaluate(() => { document.documentElement.dataset.fut = 'igen'; });
  await lap.keyboard.down('Control');
  await lap.keyboard.press('2');
  await lap.keyboard.up('Control');
  await futasVege(lap);
  osszegekRendben(await tabla(lap), 4);
  await lap.click('#rbBeszur');
  await kesz(lap);
  assert.deepEqual(await sor(lap, 'futas'), ['4 MinKiv 48 48 teljes', '4 Beszur 48 48 teljes']);
  assert.equal(await lap.$eval('#rbBeszur', (e) => e.checked), true);
});

test('a method change with a refused text in the box: red, no run; then 4 runs', async () => {
  const lap = await uj();
  await nBeir(lap, '4');
  await futasVege(lap);
  await nBeir(lap, 'q', { enter: false });
  await lap.click('#rbBeszur');
  await lap.waitForFunction(() => document.getElementById('edN').getAttribute('aria-invalid') === 'true');
  assert.equal((await sor(lap, 'futas')).length, 1);
  await nBeir(lap, '4');
  await futasVege(lap);
  assert.deepEqual(await sor(lap, 'futas'), ['4 MinKiv 48 48 teljes', '4 Beszur 48 48 teljes']);
});

test('a new N during a live run replaces it; no run starts inside another', async () => {
  const lap = await uj();
  await nBeir(lap, '10');
  await lap.waitForFunction(() => Number(document.querySelector('#sgGyak tbody td')?.textContent) > 0);
  await nBeir(lap, '3');
  await futasVege(lap);
  osszegekRendben(await tabla(lap), 3);
  const futasok = await sor(lap, 'futas');
  assert.equal(futasok.length, 2);
  assert.match(futasok[0], /^10 MinKiv \d+ \d+ felulirt$/);
  assert.equal(futasok[1], '3 MinKiv 12 12 teljes');
});

test('nothing is fetched: only the page, its worker\'s Blob and its own data', async () => {
  const lap = await uj();
  await nBeir(lap, '6');
  await futasVege(lap);
  await lap.keyboard.press('F2');
  await lap.keyboard.press('F3');
  // data: is the module's own bytes, decoded in the worker, never a connection.
  const idegen = b.keresek.filter((u) => !/^(file|blob|data):/.test(u)).map((u) => u.slice(0, 120));
  assert.deepEqual(idegen, []);
  assert.ok(b.keresek.some((u) => u.startsWith('blob:')), 'the worker comes from a Blob');
  assert.deepEqual(b.hibak, []);
});

test('F2 shows the run\'s verdict and coloured table; F3 the eight runs, following N', async () => {
  const lap = await uj();
  await nBeir(lap, '5');
  await futasVege(lap);
  await lap.keyboard.press('F2');
  await lap.waitForFunction(() => document.querySelectorAll('#elTabla tbody td').length === 25);
  assert.match(await szoveg(lap, 'elItelet'), /p\s[=<>]\s[01],\d+/);
  assert.match(await szoveg(lap, 'elFutas'), /^N\s=\s5, MinKiv: mind a 240 húzás kész/);
  assert.match(await szoveg(lap, 'elUtolso'), /^Utolsó permutáció: /);
  assert.ok(await lap.$eval('#elSorrendek table', (t) => t.rows.length > 1));
  const szinek = await lap.$$eval('#elTabla tbody td', (t) => t.map((c) => c.style.background));
  assert.ok(szinek.every((s) => s.startsWith('rgb')), JSON.stringify(szinek));
  await lap.keyboard.press('F3');
  await lap.waitForFunction(() => document.documentElement.dataset.osszevetes === '5');
  const panelek = await lap.$$eval('#osPanelek .panel', (p) => p.map((e) => [e.querySelector('h3').textContent,
    e.querySelectorAll('tbody td').length, e.dataset.sor]));
  assert.equal(panelek.length, 8);
  for (const [cim, cellak, sor] of panelek) {
    assert.ok(cim.length > 0);
    assert.equal(cellak, 25);
    assert.match(sor, /^osszevetes: \w+ \w+ \d+ 5 240 /);
  }
  // Back to the run, a new N, and the comparison follows it when shown again.
  await lap.keyboard.press('Escape');
  await nBeir(lap, '3');
  await futasVege(lap);
  await lap.keyboard.press('F3');
  await lap.waitForFunction(() => document.documentElement.dataset.osszevetes === '3');
  assert.equal(await lap.$$eval('#osPanelek .panel tbody td', (c) => c.length), 8 * 9);
});

test('a browser whose worker has no WebAssembly is told so in Hungarian', async () => {
  const b2 = await indit();
  try {
    // The worker's script is the Blob the page makes of its own text: it starts without
    // WebAssembly here, as in a browser that has none.
    await b2.lap.evaluateOnNewDocument(() => {
      const Eredeti = Blob;
      window.Blob = function Blob(reszek, opciok) {
        return new Eredeti(['delete self.WebAssembly;\n', ...reszek], opciok);
      };
    });
    await b2.lap.goto(pathToFileURL(oldalUtja()).href);
    await b2.lap.waitForFunction(() => document.getElementById('betoltes').textContent !== '', { timeout: 60_000 });
    assert.match(await szoveg(b2.lap, 'betoltes'), /^A program ebben a böngészőben nem tudott elindulni\./);
    assert.equal(await b2.lap.evaluate(() => document.documentElement.dataset.betoltve), undefined);
  } finally {
    await b2.vege();
  }
});
