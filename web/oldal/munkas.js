// The page's worker: the compiled module (before this text, in the same script) holds the
// state; the page sends what the user did, and gets back what to show, at most once per
// slice of a live run. Between slices the worker returns to its own event loop, so a click
// on "Csendben" or a new N reaches the run as it reaches the desktop's run between steps.
'use strict';

// A live run records positions at the pace of the desktop's live mode, which handles the
// window's events after every position (about 40,000 a second, bench/gui), so the table
// fills where the learner can follow it; "Csendben" makes the rest of the run quiet. A slice
// never works longer than SZELET_MS, so the page hears from the worker every frame or two.
const ELO_POZICIO_MS = 40;
const SZELET_MS = 8;
const KOZ_MS = 10;
const LEPES_HIVASONKENT = 32;
let tartozas = 0;
let utolsoSzelet = 0;

let modul = null;
const varo = [];
let lepteto = false;
const csatorna = new MessageChannel();

function szoveg(m, s) {
  const hely = m._malloc(2 * s.length + 2);
  const szavak = new Uint16Array(m.HEAPU8.buffer, hely, s.length);
  for (let i = 0; i < s.length; i += 1) szavak[i] = s.charCodeAt(i);
  return hely;
}

function kuld() {
  postMessage({ tipus: 'allapot', json: modul.UTF8ToString(modul._ZvAllapot()) });
}

function lep() {
  const kezd = performance.now();
  // Positions owed since the last slice, at most a few frames' worth after a stall.
  tartozas = Math.min(tartozas + (kezd - utolsoSzelet) * ELO_POZICIO_MS, 4 * KOZ_MS * ELO_POZICIO_MS);
  utolsoSzelet = kezd;
  let fut = true;
  while (fut && tartozas >= 1 && performance.now() - kezd < SZELET_MS) {
    const db = Math.min(LEPES_HIVASONKENT, Math.floor(tartozas));
    fut = modul._ZvLep(db) !== 0;
    tartozas -= db;
  }
  kuld();
  if (fut) {
    setTimeout(lep, KOZ_MS);
  } else {
    lepteto = false;
    postMessage({ tipus: 'futasVege' });
  }
}

function indit() {
  if (!lepteto && modul._ZvLep(0) !== 0) {
    lepteto = true;
    tartozas = 1;
    utolsoSzelet = performance.now();
    csatorna.port2.postMessage(0);
  }
}
// The first slice at once: a quiet run, or a short live one, is not held up by the timer.
csatorna.port1.onmessage = () => lep();

function kezel(uzenet) {
  const m = modul;
  switch (uzenet.tett) {
    case 'szerkesztesKesz': {
      const hely = szoveg(m, uzenet.szoveg);
      m._ZvSzerkesztesKesz(hely, uzenet.szoveg.length);
      m._free(hely);
      break;
    }
    case 'modszer': {
      const hely = szoveg(m, uzenet.szoveg);
      m._ZvModszer(uzenet.minKiv ? 1 : 0, hely, uzenet.szoveg.length);
      m._free(hely);
      break;
    }
    case 'csendben':
      m._ZvCsendben();
      break;
    case 'elemzes':
      postMessage({ tipus: 'elemzes', json: m.UTF8ToString(m._ZvElemzes()) });
      return;
    case 'osszevetes':
      // The computation holds the worker until it is done; the page hears first that it runs.
      postMessage({ tipus: 'osszevetes', json: m.UTF8ToString(m._ZvOsszevetesFolyik()) });
      postMessage({ tipus: 'osszevetes', json: m.UTF8ToString(m._ZvOsszevetes()) });
      return;
    case 'jelentes':
      postMessage({ tipus: 'jelentes', azon: uzenet.azon, szoveg: m.UTF8ToString(m._ZvJelentes()) });
      return;
    default:
      return;
  }
  kuld();
  indit();
}

onmessage = (e) => {
  if (modul) kezel(e.data);
  else varo.push(e.data);
};

// The smallest module that uses a SIMD instruction (v128.const, i8x16.swizzle's family):
// where it validates, the browser runs the SIMD module.
const SIMD_PROBA = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0,
  65, 0, 253, 15, 253, 98, 11]);
const simd = self.zorvantoModul !== 'hordozhato' && WebAssembly.validate(SIMD_PROBA);

(simd ? ZorvantoModulSimd : ZorvantoModul)().then((m) => {
  modul = m;
  postMessage({ tipus: 'kesz', verzio: m.UTF8ToString(m._ZvVerzio()), simd });
  kuld();
  for (const u of varo.splice(0)) kezel(u);
});
