// Each view at a projector's 1366 × 768 and a phone's 390 × 844 after a quiet run of N = 10:
// the page fits the viewport with no scrolling, the whole table of the run and of the
// analysis in view, no number cut off anywhere, and a screenshot of each view goes to the
// folder given (to be looked at, and for the README).
//
// usage: node kepek.test.mjs ZORVANTO.HTML FOLDER
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { futasVege, indit, kesz, megnyit, nBeir } from './bongeszo.mjs';

const mappa = process.argv[3];
mkdirSync(mappa, { recursive: true });

for (const [nev, szeles, magas, mobil] of [['1366x768', 1366, 768, false], ['390x844', 390, 844, true]]) {
  test(`every view fits ${nev} without scrolling`, async () => {
    const b = await indit({ szeles, magas, mobil });
    try {
      const lap = b.lap;
      await megnyit(lap);
      await lap.keyboard.down('Alt');
      await lap.keyboard.press('c');
      await lap.keyboard.up('Alt');
      await nBeir(lap, '10');
      await futasVege(lap);
      await kesz(lap);
      for (const [nezet, billentyu] of [['futas', null], ['elemzes', 'F2'], ['osszevetes', 'F3']]) {
        if (billentyu) await lap.keyboard.press(billentyu);
        if (nezet === 'elemzes') await lap.waitForFunction(() => document.querySelectorAll('#elTabla tbody td').length === 100);
        if (nezet === 'osszevetes') {
          await lap.waitForFunction(() => document.documentElement.dataset.osszevetes === '10', { timeout: 600_000 });
        }
        await kesz(lap);
        const m = await lap.evaluate((azon) => {
          const d = document.documentElement;
          const resz = document.getElementById(azon).getBoundingClientRect();
          const t = document.querySelector(`#${azon} table`)?.getBoundingClientRect();
          // A cell too narrow for its number would cut digits off.
          const vagott = [...document.querySelectorAll(`#${azon} td, #${azon} th`)]
            .filter((c) => c.scrollWidth > c.clientWidth).map((c) => c.textContent);
          return { sw: d.scrollWidth, sh: d.scrollHeight, w: innerWidth, h: innerHeight, resz: resz.bottom,
                   t: t && { l: t.left, r: t.right, b: t.bottom }, vagott };
        }, nezet);
        assert.ok(m.sw <= m.w && m.sh <= m.h, `${nezet}: the page scrolls: ${JSON.stringify(m)}`);
        assert.deepEqual(m.vagott, [], `${nezet}: cells too narrow for their text`);
        // The comparison's eight tables scroll inside their view on a small screen.
        if (m.t && nezet !== 'osszevetes') assert.ok(m.t.l >= 0 && m.t.r <= m.w && m.t.b <= m.h, `${nezet}: the table leaves the view: ${JSON.stringify(m)}`);
        await lap.screenshot({ path: join(mappa, `${nezet}-${nev}.png`) });
      }
    } finally {
      await b.vege();
    }
  });
}
