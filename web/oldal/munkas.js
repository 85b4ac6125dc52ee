// The page's worker: the compiled module (before this text, in the same script) holds the
// state; the page sends what the user did, and gets back what to show, at most once per
// slice of a live run. Between slices the worker returns to its own event loop, so a click
// on "Csendben" or a new N reaches the run as it reaches the desktop's run between steps.
'use strict';

// A slice of a live run: this long at most, so that the page hears from it every frame.
const SZELET_MS = 8;
const LEPES_HIVASONKENT = 32;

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
  let fut = true;
  while (fut && performance.now() - kezd < SZELET_MS) fut = modul._ZvLep(LEPES_HIVASONKENT) !== 0;
  kuld();
  if (fut) {
    csatorna.port2.postMessage(0);
  } else {
    lepteto = false;
    postMessage({ tipus: 'futasVege' });
  }
}
csatorna.port1.onmessage = () => lep();

function indit() {
  if (!lepteto && modul._ZvLep(0) !== 0) {
    lepteto = true;
    csatorna.port2.postMessage(0);
  }
}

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

ZorvantoModul().then((m) => {
  modul = m;
  postMessage({ tipus: 'kesz', verzio: m.UTF8ToString(m._ZvVerzio()) });
  kuld();
  for (const u of varo.splice(0)) kezel(u);
});
