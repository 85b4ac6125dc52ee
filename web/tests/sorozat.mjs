// The exactness test's browser half: a fixed sequence of runs typed into zorvanto.html in
// headless Chromium, and after each run what the page shows (its table, read from the page
// itself, and its label) with the lines the desktop program's state report gives for the
// same things, one snapshot per run; then the Összevetés view's eight runs for the last N.
// Prints them as JSON.
//
// usage: node sorozat.mjs ZORVANTO.HTML [hordozhato]   (the portable module instead of SIMD)
import { futasVege, indit, jelentes, kesz, megnyit, nBeir, tabla } from './bongeszo.mjs';
import { readFileSync } from 'node:fs';

// Typed the same way into both programs (sorozat-lepesek.json): n is the box's new text ('' for
// Enter on the text there), modszer a method shortcut (Ctrl+1, Ctrl+2), csendben an Alt+C
// before it. Each step makes exactly one whole run; the big ones are quiet, since the
// desktop's live mode repaints after every position.
const LEPESEK = JSON.parse(readFileSync(new URL('./sorozat-lepesek.json', import.meta.url), 'utf8'));
const b = await indit();
try {
  await megnyit(b.lap, process.argv[2], { hordozhato: process.argv[3] === 'hordozhato' });
  const lap = b.lap;
  const simd = await lap.evaluate(() => document.documentElement.dataset.simd);
  const pillanatok = [];
  for (const lepes of LEPESEK) {
    await lap.evaluate(() => { document.documentElement.dataset.fut = 'igen'; });
    if (lepes.csendben) {
      await lap.keyboard.down('Alt');
      await lap.keyboard.press('c');
      await lap.keyboard.up('Alt');
    }
    if (lepes.modszer) {
      await lap.keyboard.down('Control');
      await lap.keyboard.press(lepes.modszer === 'MinKiv' ? '1' : '2');
      await lap.keyboard.up('Control');
    } else if (lepes.n === '') {
      await lap.focus('#edN');
      await lap.keyboard.press('Enter');
    } else {
      await nBeir(lap, lepes.n);
    }
    await futasVege(lap);
    await kesz(lap);
    const t = await tabla(lap);
    const sorok = (await jelentes(lap)).split('\n');
    const racs = sorok.slice(sorok.indexOf('racs:') + 1).filter((s) => s !== '');
    pillanatok.push({
      lbPerm: await lap.$eval('#lbPerm', (e) => e.textContent),
      oldalRacs: ['\t' + t.fej.join('\t'), ...t.sorok.map((s) => s.join('\t'))],
      racs,
      futas: sorok.filter((s) => s.startsWith('futas: ')),
      jelentes: sorok.filter((s) => /^(elemzes|osszevetes): /.test(s)),
    });
  }
  // The comparison for the last N, from the Összevetés view's own panels.
  const utolsoN = LEPESEK.at(-1).n;
  await lap.keyboard.press('F3');
  await lap.waitForFunction((n) => document.documentElement.dataset.osszevetes === n, { timeout: 600_000 }, utolsoN);
  const osszevetes = await lap.$$eval('#osPanelek .panel', (p) => p.map((e) => e.dataset.sor));
  process.stdout.write(JSON.stringify({ simd, pillanatok, osszevetes }));
} finally {
  await b.vege();
}
