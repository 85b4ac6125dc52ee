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
    const fejsor = tabla.tHead.rows[0];
    fejsor.replaceChildren();
    const tbody = tabla.tBodies[0];
    tbody.replaceChildren();
    const meret = n > 0 ? n : a.kezdoMeret;
    const sarok = document.createElement('td');
    sarok.setAttribute('aria-hidden', 'true');
    fejsor.append(sarok);
    for (let p = 1; p <= meret; p += 1) {
      const th = fejCella(String(p), 'col');
      th.setAttribute('aria-label', a.oszlopFej[p - 1]);
      fejsor.append(th);
    }
    cellak = [];
    for (let v = 1; v <= meret; v += 1) {
      const tr = document.createElement('tr');
      const th = fejCella(String(v), 'row');
      th.setAttribute('aria-label', a.sorFej[v - 1]);
      tr.append(th);
      for (let p = 1; p <= meret; p += 1) {
        const td = document.createElement('td');
        tr.append(td);
        cellak.push(td);
      }
      tbody.append(tr);
    }
    tablaN = n;
  }

  // The largest font at which the table fits its place, every cell wide enough for the
  // longest count a run can reach in practice (as many digits as 2·(N−1)!, its expectation).
  let illesztveN = null;
  function illeszt(minta) {
    const hely = tabla.parentElement;
    const probaCella = cellak[0];
    if (!probaCella) return;
    const regi = probaCella.textContent;
    probaCella.textContent = minta;
    const jo = (f) => {
      tabla.style.fontSize = `${f}px`;
      return tabla.offsetWidth <= hely.clientWidth && tabla.offsetHeight <= hely.clientHeight &&
        probaCella.scrollWidth <= probaCella.clientWidth;
    };
    let also = 6;
    let felso = 48;
    if (!jo(also)) felso = also;
    while (felso - also > 0.25) {
      const kozep = (also + felso) / 2;
      if (jo(kozep)) also = kozep;
      else felso = kozep;
    }
    tabla.style.fontSize = `${also}px`;
    probaCella.textContent = regi;
  }
  function mintaSzam(n) {
    let f = 2;
    for (let i = 2; i < n; i += 1) f *= i;
    return '8'.repeat(String(n > 0 ? f : 8).length);
  }
  new ResizeObserver(() => { if (illesztveN !== null) illeszt(mintaSzam(illesztveN)); }).observe(tabla.parentElement);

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
      illesztveN = a.n;
      illeszt(mintaSzam(a.n));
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
    } else if (u.tipus === 'kesz') {
      $('verzio').textContent = u.verzio;
      document.documentElement.dataset.simd = u.simd ? 'igen' : 'nem';
      document.documentElement.dataset.betoltve = 'igen';
    } else if (u.tipus === 'futasVege') {
      requestAnimationFrame(() => {
        $('futasVege').textContent = lbPerm.textContent;
        document.documentElement.dataset.fut = 'nem';
      });
    } else if (u.tipus === 'jelentes') {
      jelentesVarok.get(u.azon)(u.szoveg);
      jelentesVarok.delete(u.azon);
    }
  };
  munkas.onerror = (e) => {
    $('betoltes').textContent = e.message;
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
