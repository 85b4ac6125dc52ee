// What the page's tests share: Debian's Chromium, headless, on a profile of its own, opening
// zorvanto.html from file:// exactly as a user's double click does (no flag that would let
// a file read other files), every request of the page and of its worker recorded, and the
// waits, each with a hang guard that reports at once when the browser has died.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const TURELEM = 120_000; // ms; a hang guard only, nothing is timed

export function oldalUtja() {
  const ut = process.argv[2] ?? process.env.ZORVANTO_HTML;
  if (!ut) throw new Error('usage: node <test> ZORVANTO.HTML');
  return ut;
}

function chromium() {
  return process.env.ZORVANTO_CHROMIUM ?? '/usr/bin/chromium';
}

// ZORVANTO_BROWSER=firefox: Debian's Firefox ESR over WebDriver BiDi instead (ZORVANTO_FIREFOX
// or /usr/bin/firefox-esr); what only the DevTools protocol has (the worker's own requests)
// is then not recorded.
async function firefox({ szeles, magas, mobil }, profil) {
  return puppeteer.launch({
    browser: 'firefox', executablePath: process.env.ZORVANTO_FIREFOX ?? '/usr/bin/firefox-esr', headless: true,
    userDataDir: profil, protocolTimeout: TURELEM,
    defaultViewport: { width: szeles, height: magas, isMobile: mobil, hasTouch: mobil, deviceScaleFactor: 1 },
  });
}

export async function indit({ szeles = 1366, magas = 768, mobil = false } = {}) {
  const ff = process.env.ZORVANTO_BROWSER === 'firefox';
  const profil = mkdtempSync(join(tmpdir(), ff ? 'zorvanto-firefox-' : 'zorvanto-chromium-'));
  if (ff) {
    const bongeszo = await firefox({ szeles, magas, mobil }, profil);
    const lap = await bongeszo.newPage();
    const keresek = [];
    const hibak = [];
    lap.on('request', (k) => keresek.push(k.url()));
    lap.on('pageerror', (h) => hibak.push(String(h)));
    const vege = async () => {
      await bongeszo.close().catch(() => {});
      rmSync(profil, { recursive: true, force: true });
    };
    return { bongeszo, lap, keresek, hibak, vege };
  }
  const kapcsolok = [
    '--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps', '--mute-audio',
    `--user-data-dir=${profil}`,
  ];
  // Chromium refuses to start as root with its sandbox; users are never root.
  if (process.getuid?.() === 0) kapcsolok.push('--no-sandbox');
  const bongeszo = await puppeteer.launch({
    executablePath: chromium(), headless: true, args: kapcsolok, pipe: true,
    defaultViewport: { width: szeles, height: magas, isMobile: mobil, hasTouch: mobil, deviceScaleFactor: 1 },
    protocolTimeout: TURELEM,
  });
  const lap = (await bongeszo.pages())[0] ?? (await bongeszo.newPage());
  const keresek = [];
  const hibak = [];
  lap.on('request', (k) => keresek.push(k.url()));
  lap.on('pageerror', (h) => hibak.push(String(h)));
  lap.on('console', (u) => { if (u.type() === 'error') hibak.push(u.text()); });
  // A worker's own requests reach only its own target.
  lap.on('workercreated', async (w) => {
    try {
      const kliens = w.client;
      kliens.on('Network.requestWillBeSent', (e) => keresek.push(e.request.url));
      await kliens.send('Network.enable');
    } catch { /* the worker ended meanwhile */ }
  });
  const vege = async () => {
    await bongeszo.close().catch(() => {});
    rmSync(profil, { recursive: true, force: true });
  };
  return { bongeszo, lap, keresek, hibak, vege };
}

// Opens the page and waits until the module in its worker is up.
// With hordozhato the portable module runs even where the browser has WebAssembly SIMD.
export async function megnyit(lap, ut = oldalUtja(), { hordozhato = false } = {}) {
  await lap.goto(pathToFileURL(ut).href + (hordozhato ? '#hordozhato' : ''), { waitUntil: 'load', timeout: TURELEM });
  await lap.waitForFunction(() => document.documentElement.dataset.betoltve === 'igen', { timeout: TURELEM });
}

// Until the run on hand has ended and its end is drawn.
export async function futasVege(lap) {
  await lap.waitForFunction(
    () => document.documentElement.dataset.fut === 'nem' && document.getElementById('sgGyak').getAttribute('aria-busy') === 'false',
    { timeout: TURELEM, polling: 20 });
}

// The table as the page shows it: header texts and the rows of counts.
export async function tabla(lap) {
  return lap.evaluate(() => {
    const t = document.getElementById('sgGyak');
    const fej = [...t.tHead.rows[0].cells].slice(1).map((c) => c.textContent);
    const sorok = [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent));
    return { fej, sorok };
  });
}

export async function szoveg(lap, azon) {
  return lap.$eval(`#${azon}`, (e) => e.textContent);
}

// Types into the N box as a user does: the box focused, its text selected, the keys.
export async function nBeir(lap, szoveg, { enter = true } = {}) {
  await lap.focus('#edN');
  await lap.$eval('#edN', (e) => e.select());
  await lap.keyboard.press('Backspace');
  if (szoveg) await lap.keyboard.type(szoveg);
  await lap.evaluate(() => { document.documentElement.dataset.fut = 'igen'; });
  if (enter) await lap.keyboard.press('Enter');
}

export async function jelentes(lap) {
  return lap.evaluate(() => window.zorvantoJelentes());
}

// Until the worker has handled everything sent so far and the page has drawn what it said:
// the worker answers in order, and the page draws at the next frame.
export async function kesz(lap) {
  await jelentes(lap);
  await lap.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}
