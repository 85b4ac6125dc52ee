// The page: only the view. What the user does goes to the worker; what the worker says is
// drawn once per frame. Every text the page shows beyond its controls' captions comes from
// the compiled module.
'use strict';
(() => {
  const $ = (azon) => document.getElementById(azon);
  const edN = $('edN');
  const rbMinKiv = $('rbMinKiv');
  const rbBeszur = $('rbBeszur');
  const btLassan = $('btLassan');
  const lbPerm = $('lbPerm');
  const tabla = $('sgGyak');
  const fulek = [$('fulFutas'), $('fulElemzes'), $('fulOsszevetes')];

  // "#hordozhato" in the address runs the portable module where SIMD would run, for tests.
  const valasztas = location.hash === '#hordozhato' ? 'hordozhato' : 'legjobb';
  const forras = [`self.zorvantoModul = ${JSON.stringify(valasztas)};\n`, $('munkasForras').textContent];
  const munkas = new Worker(URL.createObjectURL(new Blob(forras, { type: 'text/javascript' })));

  let utolso = null; // the worker's latest state, drawn at the next frame
  let rajzolva = null;
  let keres = false;
  let elutasitas = 0;
  let tablaN = -1;
  let cellak = [];
  const jelentesVarok = new Map();
  let jelentesAzon = 0;

  function kuld(tett, tobb) {
    munkas.postMessage({ tett, ...tobb });
  }

  function fejCella(szoveg, hatokor) {
    const th = document.createElement('th');
    th.scope = hatokor;
    th.textContent = szoveg;
    return th;
  }

  function tablaEpit(n, a) {
    cellak = tablaVaz(tabla, n > 0 ? n : a.kezdoMeret, a.oszlopFej, a.sorFej);
    tablaN = n;
  }

  // The largest font at which a table fits its place, every cell wide enough for the longest
  // count a run can reach in practice (as many digits as 2·(N−1)!, its expectation).
  function illeszt(t, minta) {
    const hely = t.parentElement;
    const probaCella = t.tBodies[0].querySelector('td');
    if (!probaCella || hely.clientWidth === 0) return;
    const regi = probaCella.textContent;
    probaCella.textContent = minta;
    const jo = (f) => {
      t.style.fontSize = `${f}px`;
      return t.offsetWidth <= hely.clientWidth && t.offsetHeight <= hely.clientHeight &&
        probaCella.scrollWidth <= probaCella.clientWidth;
    };
    let also = 5;
    let felso = 48;
    if (!jo(also)) felso = also;
    while (felso - also > 0.25) {
      const kozep = (also + felso) / 2;
      if (jo(kozep)) also = kozep;
      else felso = kozep;
    }
    t.style.fontSize = `${also}px`;
    probaCella.textContent = regi;
  }
  function mintaSzam(n, jel = '') {
    let f = 2;
    for (let i = 2; i < n; i += 1) f *= i;
    return '8'.repeat(String(n > 0 ? f : 8).length) + jel;
  }
  const illesztendo = new Map(); // table -> its sample text
  function illesztMind() {
    for (const [t, minta] of illesztendo) if (t.isConnected && t.offsetParent !== null) illeszt(t, minta);
  }
  new ResizeObserver(illesztMind).observe(document.body);

  // A table's header cells, each with its spoken name, and its rows of cells.
  function tablaVaz(t, meret, oszlopFej, sorFej) {
    const fejsor = t.tHead.rows[0];
    fejsor.replaceChildren();
    const tbody = t.tBodies[0];
    tbody.replaceChildren();
    const sarok = document.createElement('td');
    sarok.setAttribute('aria-hidden', 'true');
    fejsor.append(sarok);
    for (let p = 1; p <= meret; p += 1) {
      const th = fejCella(String(p), 'col');
      th.setAttribute('aria-label', oszlopFej[p - 1]);
      fejsor.append(th);
    }
    const tdk = [];
    for (let v = 1; v <= meret; v += 1) {
      const tr = document.createElement('tr');
      const th = fejCella(String(v), 'row');
      th.setAttribute('aria-label', sorFej[v - 1]);
      tr.append(th);
      for (let p = 1; p <= meret; p += 1) {
        const td = document.createElement('td');
        tr.append(td);
        tdk.push(td);
      }
      tbody.append(tr);
    }
    return tdk;
  }

  // A coloured table: each cell its count and mark on its colour, its spoken text as its
  // description (and tooltip).
  function szinesTabla(t, a, nev) {
    t.caption.textContent = nev;
    const tdk = tablaVaz(t, a.n, a.oszlopFej, a.sorFej);
    a.cellak.forEach((c, i) => {
      const td = tdk[i];
      td.textContent = c.jel ? `${c.szam}\u00a0${c.jel}` : String(c.szam);
      td.style.background = c.hatter;
      td.style.color = c.szin;
      td.title = c.leiras;
      td.setAttribute('aria-description', c.leiras);
    });
    illesztendo.set(t, mintaSzam(a.n, '\u00a0▲'));
    if (t.offsetParent !== null) illeszt(t, mintaSzam(a.n, '\u00a0▲'));
  }

  let elemzesKert = false;
  let elemzesIdo = 0;
  function elemzesKer() {
    if ($('elemzes').hidden || elemzesKert) return;
    elemzesKert = true;
    elemzesIdo = performance.now();
    kuld('elemzes');
  }
  function elemzesRajzol(a) {
    elemzesKert = false;
    $('elItelet').textContent = a.itelet;
    $('elFutas').textContent = a.futas;
    $('elSzamok').textContent = a.szamok;
    $('elSzinek').textContent = a.szinMagyarazat;
    $('elJelek').textContent = a.jelMagyarazat;
    $('elP').textContent = a.pMagyarazat;
    $('elUtolso').textContent = a.utolso;
    $('elKevesebb').textContent = a.kevesebb;
    $('elTobb').textContent = a.tobb;
    $('elSav').style.background = `linear-gradient(to right, ${a.kekSzin}, ${a.semlegesSzin}, ${a.pirosSzin})`;
    // Our own module's rich text, as the desktop's window shows it.
    $('elSorrendek').innerHTML = a.sorrendTabla ?? '';
    const t = $('elTabla');
    t.hidden = a.n <= 0;
    if (a.n > 0) {
      szinesTabla(t, a, a.tablaNev);
      t.setAttribute('aria-description', a.tablaLeiras);
    }
  }

  let osszevetesN = 0;
  function osszevetesKer() {
    if ($('osszevetes').hidden || !utolso || utolso.N === osszevetesN) return;
    osszevetesN = utolso.N;
    kuld('osszevetes');
  }
  function osszevetesRajzol(a) {
    $('osLecke').textContent = a.lecke;
    $('osAllapot').textContent = a.allapot;
    const panelek = $('osPanelek');
    if (!a.kesz) {
      panelek.setAttribute('aria-busy', 'true');
      return;
    }
    panelek.replaceChildren();
    for (const f of a.futasok) {
      const panel = document.createElement('section');
      panel.className = 'panel';
      panel.setAttribute('aria-label', f.cim);
      const cim = document.createElement('h3');
      cim.textContent = f.cim;
      const itelet = document.createElement('p');
      itelet.textContent = f.itelet;
      const sorrendek = document.createElement('p');
      sorrendek.textContent = f.sorrendek;
      const hely = document.createElement('div');
      hely.className = 'tablahely';
      const t = document.createElement('table');
      t.className = 'gyak szines';
      t.append(document.createElement('caption'), document.createElement('thead'), document.createElement('tbody'));
      t.tHead.append(document.createElement('tr'));
      t.caption.className = 'rejtett';
      hely.append(t);
      panel.append(cim, itelet, sorrendek, hely);
      panelek.append(panel);
      szinesTabla(t, { ...f, oszlopFej: a.oszlopFej, sorFej: a.sorFej }, f.nev);
      panel.dataset.sor = f.sor;
    }
    panelek.setAttribute('aria-busy', 'false');
    document.documentElement.dataset.osszevetes = String(a.N);
  }

  function rajzol() {
    keres = false;
    const a = utolso;
    if (!a || a === rajzolva) return;
    rajzolva = a;
    if (a.elutasitas !== elutasitas) {
      // A refusal: the box shows "4", selected, so the next digit typed replaces it.
      elutasitas = a.elutasitas;
      edN.value = a.edN;
      edN.focus();
      edN.select();
    }
    edN.setAttribute('aria-invalid', a.piros ? 'true' : 'false');
    $('edNHiba').textContent = a.piros ? a.elutasitasSzoveg : '';
    btLassan.disabled = !a.btLassan;
    lbPerm.textContent = a.lbPerm;
    tabla.setAttribute('aria-busy', a.fut ? 'true' : 'false');
    if (a.n !== tablaN) {
      tablaEpit(a.n, a);
      illesztendo.set(tabla, mintaSzam(a.n));
      illeszt(tabla, mintaSzam(a.n));
    }
    for (let i = 0; i < cellak.length; i += 1) {
      const szoveg = a.n > 0 ? String(a.cellak[i]) : '';
      if (cellak[i].textContent !== szoveg) cellak[i].textContent = szoveg;
    }
  }

  munkas.onmessage = (e) => {
    const u = e.data;
    if (u.tipus === 'allapot') {
      utolso = JSON.parse(u.json);
      if (!keres) {
        keres = true;
        requestAnimationFrame(rajzol);
      }
      if (rajzolva === null) {
        $('sgGyakNev').textContent = utolso.tablaNev;
        tabla.setAttribute('aria-description', utolso.tablaLeiras);
      }
      // The analysis follows a run a few times a second, and once more at its end.
      if (!utolso.fut || performance.now() - elemzesIdo > 250) elemzesKer();
      osszevetesKer();
    } else if (u.tipus === 'kesz') {
      $('verzio').textContent = u.verzio;
      document.documentElement.dataset.simd = u.simd ? 'igen' : 'nem';
      document.documentElement.dataset.betoltve = 'igen';
    } else if (u.tipus === 'futasVege') {
      requestAnimationFrame(() => {
        $('futasVege').textContent = lbPerm.textContent;
        document.documentElement.dataset.fut = 'nem';
      });
    } else if (u.tipus === 'elemzes') {
      elemzesRajzol(JSON.parse(u.json));
    } else if (u.tipus === 'osszevetes') {
      osszevetesRajzol(JSON.parse(u.json));
    } else if (u.tipus === 'jelentes') {
      jelentesVarok.get(u.azon)(u.szoveg);
      jelentesVarok.delete(u.azon);
    }
  };
  // The worker could not start its module (a browser too old for WebAssembly, say): said in
  // the page's words, the browser's own message after it.
  munkas.onerror = (e) => {
    const hely = $('betoltes');
    hely.textContent = `${hely.dataset.hiba} (${e.message ?? ''})`;
  };

  function szerkesztesKesz() {
    document.documentElement.dataset.fut = 'igen';
    kuld('szerkesztesKesz', { szoveg: edN.value });
  }

  // Enter is taken when it is released, as in the desktop program.
  edN.addEventListener('keyup', (e) => {
    if (e.key === 'Enter') szerkesztesKesz();
  });
  edN.addEventListener('blur', szerkesztesKesz);

  function modszer(minKiv) {
    document.documentElement.dataset.fut = 'igen';
    kuld('modszer', { minKiv, szoveg: edN.value });
  }
  rbMinKiv.addEventListener('click', () => modszer(true));
  rbBeszur.addEventListener('click', () => modszer(false));
  btLassan.addEventListener('click', () => kuld('csendben'));

  function nezet(i) {
    fulek.forEach((ful, j) => {
      ful.setAttribute('aria-selected', i === j ? 'true' : 'false');
      ful.tabIndex = i === j ? 0 : -1;
      $(ful.getAttribute('aria-controls')).hidden = i !== j;
    });
    elemzesKer();
    osszevetesKer();
    requestAnimationFrame(illesztMind);
  }
  fulek.forEach((ful, i) => ful.addEventListener('click', () => nezet(i)));
  $('fulFutas').parentElement.addEventListener('keydown', (e) => {
    const i = fulek.indexOf(document.activeElement);
    if (i < 0 || (e.key !== 'ArrowRight' && e.key !== 'ArrowLeft')) return;
    const j = (i + (e.key === 'ArrowRight' ? 1 : fulek.length - 1)) % fulek.length;
    nezet(j);
    fulek[j].focus();
    e.preventDefault();
  });

  document.addEventListener('keydown', (e) => {
    const betu = e.key.length === 1 ? e.key.toLowerCase() : '';
    if (e.altKey && !e.ctrlKey && betu === 'c') {
      if (!btLassan.disabled) kuld('csendben');
      e.preventDefault();
    } else if (e.ctrlKey && !e.altKey && (e.key === '1' || e.key === '2')) {
      (e.key === '1' ? rbMinKiv : rbBeszur).click();
      e.preventDefault();
    } else if (e.key === 'F2' || e.key === 'F3') {
      nezet(e.key === 'F2' ? 1 : 2);
      e.preventDefault();
    } else if (e.key === 'Escape' && $('futas').hidden) {
      nezet(0);
    }
  });

  // For test drivers: the lines the desktop program's state report gives.
  window.zorvantoJelentes = () =>
    new Promise((kesz) => {
      jelentesAzon += 1;
      jelentesVarok.set(jelentesAzon, kesz);
      kuld('jelentes', { azon: jelentesAzon });
    });

  edN.focus();
  edN.select();
})();
