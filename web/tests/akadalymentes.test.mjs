// What a screen reader gets of the page, from Chromium's own accessibility tree
// (Accessibility.getFullAXTree): the box named by its label and marked invalid after a
// refusal, the method buttons, the button, the view tabs, and the table with real header
// cells whose spoken names say value and position.
//
// usage: node akadalymentes.test.mjs ZORVANTO.HTML
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { futasVege, indit, kesz, megnyit, nBeir } from './bongeszo.mjs';

let b;
before(async () => { b = await indit(); });
after(async () => { await b?.vege(); });

async function fa(lap) {
  const kliens = await lap.createCDPSession();
  const { nodes: csomok } = await kliens.send('Accessibility.getFullAXTree');
  await kliens.detach();
  const ertek = (c, mi) => c[mi]?.value;
  return csomok.filter((c) => !c.ignored).map((c) => ({
    szerep: ertek(c, 'role'),
    nev: (ertek(c, 'name') ?? '').trim(),
    tul: Object.fromEntries((c.properties ?? []).map((p) => [p.name, p.value.value])),
  }));
}

test('controls, tabs and the table as a screen reader gets them', async () => {
  const lap = b.lap;
  await megnyit(lap);
  await nBeir(lap, '3');
  await futasVege(lap);
  await kesz(lap);
  const csomok = await fa(lap);
  const egy = (szerep, nev) => {
    const talalt = csomok.filter((c) => c.szerep === szerep && c.nev === nev);
    assert.equal(talalt.length, 1, `${szerep} "${nev}" in ${JSON.stringify(csomok.map((c) => [c.szerep, c.nev]))}`);
    return talalt[0];
  };
  assert.equal(egy('textbox', 'N:').tul.focused, true);
  egy('radio', 'MinKiv');
  egy('radio', 'Beszúr');
  egy('button', 'Csendben');
  egy('tab', 'Futás');
  egy('tab', 'Elemzés');
  egy('tab', 'Összevetés');
  egy('table', 'Gyakoriságok');
  for (let i = 1; i <= 3; i += 1) {
    egy('columnheader', `${i}. hely`);
    egy('rowheader', `${i}. érték`);
  }
  const cellak = csomok.filter((c) => c.szerep === 'cell');
  assert.equal(cellak.length, 9);
  assert.ok(cellak.every((c) => /^\d+$/.test(c.nev)), JSON.stringify(cellak));
  assert.equal(cellak.reduce((a, c) => a + Number(c.nev), 0), 3 * 12);
});

test('a refused N is marked invalid and said, not shown by colour alone', async () => {
  const lap = b.lap;
  await megnyit(lap);
  await nBeir(lap, '0');
  await kesz(lap);
  const csomok = await fa(lap);
  const doboz = csomok.find((c) => c.szerep === 'textbox');
  assert.equal(doboz.tul.invalid, 'true');
  assert.equal(doboz.tul.focused, true);
  assert.ok(csomok.some((c) => c.szerep === 'StaticText' && /10/.test(c.nev)), 'the refusal is in the tree as text');
});

test('the Elemzés view: the coloured table\'s cells say value, position and z in words', async () => {
  const lap = b.lap;
  await megnyit(lap);
  await nBeir(lap, '4');
  await futasVege(lap);
  await lap.keyboard.press('F2');
  await lap.waitForFunction(() => document.querySelectorAll('#elTabla tbody td').length === 16);
  await kesz(lap);
  const kliens = await lap.createCDPSession();
  const { nodes: csomok } = await kliens.send('Accessibility.getFullAXTree');
  await kliens.detach();
  const latszik = csomok.filter((c) => !c.ignored);
  const tabla = latszik.find((c) => c.role?.value === 'table' && c.name?.value === 'Gyakorisági táblázat');
  assert.ok(tabla, 'the coloured table is named as in the desktop window');
  const szerint = new Map(csomok.map((c) => [c.nodeId, c]));
  const alatta = (c) => (c.childIds ?? []).flatMap((i) => (szerint.has(i) ? [szerint.get(i), ...alatta(szerint.get(i))] : []));
  const leirasok = alatta(tabla).filter((c) => !c.ignored && c.role?.value === 'cell').map((c) => c.description?.value ?? '');
  assert.equal(leirasok.length, 16);
  for (const l of leirasok) assert.match(l, /^(A|Az)\s\d+-(es|as|os|ös)\sszám\s(a|az)\s\d+\.\shelyen:\sz\s=\s/, l);
  assert.ok(latszik.some((c) => c.role?.value === 'tab' && c.name?.value.trim() === 'Elemzés' &&
    c.properties?.some((p) => p.name === 'selected' && p.value.value === true)));
});
