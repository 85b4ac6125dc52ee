// The browser edition in headless Chromium, opened from file:// as users open it:
//  - a quiet run of N = 10 (one thread, in the page's worker), from Enter in the box to the
//    final table drawn, five times, with a run of N = 1 between them so each one rebuilds;
//  - a live run of N = 8: the frames the page drew while its table filled, read from the
//    browser's performance timeline (animation frames and long tasks of the main thread).
// Prints "fastest seconds: S" for scripts/bench to set beside the desktop and numpy.
//
// usage: node bench/web/csendes.mjs ZORVANTO.HTML
import { futasVege, indit, kesz, megnyit, nBeir } from '../../web/tests/bongeszo.mjs';

const ISMETLES = 5;

async function csendesIdo(lap) {
  await nBeir(lap, '1');
  await futasVege(lap);
  await lap.keyboard.down('Alt');
  await lap.keyboard.press('c');
  await lap.keyboard.up('Alt');
  await kesz(lap);
  await lap.evaluate(() => {
    // From the release of Enter, when the page sends the box's text, to the frame that
    // shows the run's end.
    window.meres = new Promise((vege) => {
      let kezd = 0;
      document.getElementById('edN').addEventListener('keyup', (e) => {
        if (e.key === 'Enter' && kezd === 0) kezd = performance.now();
      });
      new MutationObserver((_, o) => {
        if (document.documentElement.dataset.fut === 'nem' && kezd > 0) {
          o.disconnect();
          vege(performance.now() - kezd);
        }
      }).observe(document.documentElement, { attributes: true, attributeFilter: ['data-fut'] });
    });
  });
  await nBeir(lap, '10');
  return (await lap.evaluate(() => window.meres)) / 1000;
}

async function eloKepkockak(lap) {
  await nBeir(lap, '1');
  await futasVege(lap);
  await lap.evaluate(() => {
    document.documentElement.dataset.fut = 'igen';
    window.kepkockak = [];
    window.hosszuak = [];
    const figyelo = new PerformanceObserver((lista) => {
      for (const b of lista.getEntries()) window.hosszuak.push(b.duration);
    });
    for (const tipus of ['long-animation-frame', 'longtask']) {
      try { figyelo.observe({ type: tipus, buffered: false }); window.tipus ??= tipus; } catch { /* not here */ }
    }
    const kor = (t) => {
      window.kepkockak.push(t);
      if (document.documentElement.dataset.fut !== 'nem') requestAnimationFrame(kor);
    };
    requestAnimationFrame(kor);
  });
  await nBeir(lap, '8');
  await futasVege(lap);
  return lap.evaluate(() => {
    const k = window.kepkockak;
    const kozok = k.slice(1).map((t, i) => t - k[i]).sort((a, b) => a - b);
    const hanyados = (q) => kozok[Math.min(kozok.length - 1, Math.floor(q * kozok.length))];
    return {
      kepkockak: kozok.length, ido: (k.at(-1) - k[0]) / 1000, median: hanyados(0.5), p95: hanyados(0.95),
      max: kozok.at(-1), hosszuak: window.hosszuak.length, tipus: window.tipus,
    };
  });
}

const b = await indit();
try {
  await megnyit(b.lap, process.argv[2]);
  const simd = await b.lap.evaluate(() => document.documentElement.dataset.simd ?? 'nincs');
  const idok = [];
  for (let i = 0; i < ISMETLES; i += 1) idok.push(await csendesIdo(b.lap));
  const k = await eloKepkockak(b.lap);
  const sorban = [...idok].sort((x, y) => x - y);
  console.log(`browser: ${(await b.bongeszo.version())}, module: ${simd === 'igen' ? 'WebAssembly SIMD' : 'portable WebAssembly'}`);
  console.log(`quiet N = 10, Enter to final table, ${ISMETLES} runs (s): ${idok.map((t) => t.toFixed(4)).join(' ')}`);
  console.log(`median seconds: ${sorban[Math.floor(sorban.length / 2)].toFixed(4)}`);
  console.log(`fastest seconds: ${sorban[0].toFixed(4)}`);
  console.log(`live N = 8: ${k.kepkockak} frames in ${k.ido.toFixed(2)} s (${(k.kepkockak / k.ido).toFixed(1)} per s), ` +
              `frame interval median ${k.median.toFixed(1)} ms, 95th percentile ${k.p95.toFixed(1)} ms, ` +
              `longest ${k.max.toFixed(1)} ms; main-thread ${k.tipus ?? 'long task'} entries over 50 ms: ${k.hosszuak}`);
} finally {
  await b.vege();
}
