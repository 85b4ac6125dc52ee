#!/usr/bin/python3
"""The real zorvanto-gui and its Elemzés window on a private Xvfb with openbox, driven by the
X server's own input (xdotool: keys pressed and released, clicks held), its state read from
the report ZORVANTO_GUI_STATE asks for, the screen grabbed with ImageMagick's import.

usage: valos.py ZORVANTO-GUI CASE [OUTPUT-DIR]
cases:
  inditas      --elemzes opens both windows at start; the verdict and the elemzes: line of a
               run agree with SciPy on the grid the report gives
  f2           F2 opens the window, also during a live run; closing it leaves the run and the
               main window as they were
  menu         the grid's context menu: "Másolás" copies the table, "Elemzés" opens the window
  sorrendek    N = 8 quiet runs of both methods: seen/unseen orders equal a count made here
               from an independent MT19937 model of the draws (ZORVANTO_WORKERS as set)
  meretek      1920 × 1080: N = 10 beside the main window at 400 × 319 and maximised, no cell
               clipped, digits at least 24 px high when maximised; screenshots to OUTPUT-DIR
  akadalymentes  through AT-SPI, as a screen reader reads it (run it under dbus-run-session):
               the verdict, the numbers, the orders and a cell of the table
  kep          N = 6 after a run, the window alone at 960 × 640, to OUTPUT-DIR/elemzes.png
"""
import math
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

import numpy as np
from scipy import stats

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "testlib"))
import valos_kijelzo  # noqa: E402
from valos_kijelzo import Hiba, akadalyfa, var  # noqa: E402

PROGRAM, ESET = sys.argv[1], sys.argv[2]
KIMENET = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
TURELEM = 120  # seconds; a hang guard, nothing is timed


# ---- the X server, the window manager and the program

class Kijelzo(valos_kijelzo.Kijelzo):
    def __init__(self, munka, meret):
        super().__init__(munka, meret, env={"LC_ALL": "C.UTF-8"})

    def billentyu(self, *nevek):
        for nev in nevek:
            self.xdo("keydown", nev, "sleep", "0.05", "keyup", nev)
            time.sleep(0.05)

    def ir(self, szoveg):
        for c in szoveg:
            self.billentyu(c)

    def kattint(self, x, y, gomb="1", ketszer=False):
        self.xdo("mousemove", "--sync", str(x), str(y))
        for _ in range(2 if ketszer else 1):
            self.xdo("mousedown", gomb, "sleep", "0.1", "mouseup", gomb)
            if ketszer:
                time.sleep(0.05)

    def ablak(self, nev):
        ki = self.xdo("search", "--onlyvisible", "--name", nev)
        return ki.split()[0] if ki and ki.split() else None

    def aktival(self, ablak):
        self.xdo("windowactivate", "--sync", ablak)
        time.sleep(0.2)

    def kep(self, ut):
        subprocess.run(["import", "-window", "root", str(ut)], env=self.env, check=True, timeout=60)


class Program:
    def __init__(self, kijelzo, *args, env=None):
        self.kijelzo = kijelzo
        self.jelentes = kijelzo.munka / "allapot.txt"
        kornyezet = dict(kijelzo.env, ZORVANTO_GUI_STATE=str(self.jelentes), **(env or {}))
        self.p = kijelzo.indit([PROGRAM, *args], env=kornyezet)
        self.fo = var(lambda: kijelzo.ablak("^Zorvanto$"), "a főablak megjelenik")
        var(lambda: self.allapot(), "az első állapotjelentés")

    def allapot(self):
        try:
            szoveg = self.jelentes.read_text(encoding="utf-8")
        except FileNotFoundError:
            return None
        a = {"futasok": [], "sorok": szoveg}
        fej, _, racs = szoveg.partition("racs:\n")
        for sor in fej.splitlines():
            kulcs, _, ertek = sor.partition(": ")
            if kulcs == "futas":
                a["futasok"].append(ertek.split())
            else:
                a[kulcs] = ertek
        a["racs"] = [s.split("\t") for s in racs.splitlines()]
        return a

    def futas_utan(self, db):
        return var(lambda: (a := self.allapot()) and len(a["futasok"]) >= db and a, f"{db}. futás vége")

    def kilep(self):
        # A popup menu left open (a retried one) would take the keys: Escape closes it first.
        self.kijelzo.billentyu("Escape")
        self.kijelzo.aktival(self.fo)
        self.kijelzo.billentyu("alt+v")
        kod = self.kijelzo.megvar(self.p, TURELEM)
        if kod != 0:
            raise Hiba(f"kilépési kód {valos_kijelzo.vegallapot(kod)}: {valos_kijelzo.hibakimenet(self.p)}")
        return self.allapot()


def hely(a, nev):
    return [int(x) for x in a["hely " + nev].split()]


def kozep(a, nev):
    x, y, w, h = hely(a, nev)
    return x + w // 2, y + h // 2


# ---- an independent model of the main window's draws: MT19937 from seed 0 (numpy's legacy
# seeding is the standard init_genrand), Veletlen(n) = ⌊x·n / 2^32⌋, the two passes as written

class Modell:
    def __init__(self):
        self.bg = np.random.MT19937()
        self.bg._legacy_seeding(0)
        self.puffer, self.hely = [], 0

    def veletlen(self, n):
        if self.hely == len(self.puffer):
            self.puffer, self.hely = self.bg.random_raw(1 << 16).tolist(), 0
        x = self.puffer[self.hely]
        self.hely += 1
        return (x * n) >> 32

    def futas(self, n, minkiv):
        P = list(range(n + 1))
        gyak = np.zeros((n + 1, n + 1), dtype=np.int64)
        sorrendek = {}
        for _ in range(2 * math.factorial(n)):
            if minkiv:
                for i in range(1, n):
                    j = self.veletlen(n - i + 1) + i
                    P[i], P[j] = P[j], P[i]
            else:
                for i in range(2, n + 1):
                    k = self.veletlen(i) + 1
                    t = P[i]
                    P[k + 1:i + 1] = P[k:i]
                    P[k] = t
            for p in range(1, n + 1):
                gyak[P[p], p] += 1
            kulcs = tuple(P[1:])
            sorrendek[kulcs] = sorrendek.get(kulcs, 0) + 1
        return gyak[1:, 1:], sorrendek, P[1:]


def racs_tabla(a, n):
    return np.array([[int(c) for c in sor[1:n + 1]] for sor in a["racs"][1:n + 1]], dtype=np.int64)


def elemzes_sor(a):
    if "elemzes" not in a:
        raise Hiba("nincs elemzes: sor a jelentésben")
    r = a["elemzes"].split()
    return dict(n=int(r[0]), t=int(r[1]), stat=float(r[2]), df=int(r[3]), p=float(r[4]), zmax=float(r[5]),
                latott=int(r[6]), latatlan=int(r[7]))


def ellenoriz_sort(e, O):
    """The elemzes: line against SciPy on the table the grid shows."""
    n = O.shape[0]
    t = int(O[:, 0].sum())
    E = t / n
    x2 = float(((O - E) ** 2 / E).sum())
    stat = x2 * (n - 1) / n
    p = stats.chi2.sf(stat, (n - 1) ** 2)
    zmax = float(np.abs((O - E) / math.sqrt(E * (1 - 1 / n))).max())
    if (e["n"], e["t"], e["df"]) != (n, t, (n - 1) ** 2):
        raise Hiba(f"elemzes: {e} a(z) {n} × {n}, t = {t} táblához")
    for nev, vart in (("stat", stat), ("p", p), ("zmax", zmax)):
        if not math.isclose(e[nev], vart, rel_tol=1e-6):
            raise Hiba(f"elemzes: {nev} = {e[nev]}, a SciPy szerint {vart}")
    if e["latott"] + e["latatlan"] != math.factorial(n):
        raise Hiba(f"látott + látatlan = {e['latott'] + e['latatlan']} != {n}!")
    return p


def itelet_szoveg(p):
    return "Egyenletesnek látszik" if p >= 0.01 else "Gyanús" if p >= 0.001 else "Nem egyenletes"


# ---- the cases

def csendes_futas(k, prog, n, db):
    """Types n into the box and confirms it after switching live mode off: a quiet run."""
    k.aktival(prog.fo)
    k.kattint(*kozep(prog.allapot(), "edN"))
    k.billentyu("ctrl+a")
    k.ir(str(n))
    k.billentyu("alt+c", "Return")
    return prog.futas_utan(db)


def eset_inditas(k):
    prog = Program(k, "--elemzes")
    elemzes = var(lambda: k.ablak("^Elemzés"), "az Elemzés ablak induláskor megnyílik")
    # The main window keeps the focus: its N box's editing does not end, no run starts.
    time.sleep(1)
    if prog.allapot()["futasok"]:
        raise Hiba(f"induláskor futás indult: {prog.allapot()['futasok']}")
    a = csendes_futas(k, prog, 6, 1)
    if len(a["futasok"]) != 1:
        raise Hiba(f"futások: {a['futasok']}")
    p = ellenoriz_sort(elemzes_sor(a), racs_tabla(a, 6))
    if a.get("elemzes.ablak") != "nyitva":
        raise Hiba("az Elemzés ablak nincs nyitva:\n" + a["sorok"][:3000])
    if not a["elemzes.itelet"].startswith(itelet_szoveg(p)):
        raise Hiba(f"ítélet: {a['elemzes.itelet']!r}, p = {p}")
    prog.kilep()


def eset_f2(k):
    prog = Program(k)
    if k.ablak("^Elemzés"):
        raise Hiba("az Elemzés ablak magától megnyílt")
    # A live run of N = 7 (10080 trials, each position handling the window's events); F2 during
    # it, and closing the window again, change nothing of the run; then "Csendben" ends it.
    k.aktival(prog.fo)
    k.kattint(*kozep(prog.allapot(), "edN"))
    k.billentyu("ctrl+a", "7", "Return")
    time.sleep(0.3)
    k.billentyu("F2")
    elemzes = var(lambda: k.ablak("^Elemzés"), "F2 futás közben megnyitja az Elemzés ablakot")
    k.aktival(elemzes)
    k.billentyu("alt+F4")
    var(lambda: not k.ablak("^Elemzés"), "az Elemzés ablak bezárul")
    k.aktival(prog.fo)
    k.billentyu("alt+c")
    a = prog.futas_utan(1)
    gyak, _, utolso = Modell().futas(7, True)
    f = a["futasok"]
    if len(f) != 1 or f[0][:3] != ["7", "MinKiv", "10080"] or f[0][4] != "teljes" or not 0 < int(f[0][3]) < 10080:
        raise Hiba(f"a futások: {f} (egy élő kezdetű, csendben befejezett futás várt)")
    if not np.array_equal(racs_tabla(a, 7), gyak):
        raise Hiba("a főablak táblája nem az, amit a húzások adnak")
    if a["lbPerm"] != "Permutáció: " + "".join(map(str, utolso)):
        raise Hiba(f"a címke: {a['lbPerm']}")
    # Between runs: open again, and it shows the run.
    k.aktival(prog.fo)
    k.billentyu("F2")
    var(lambda: k.ablak("^Elemzés"), "F2 újra megnyitja")
    k.aktival(prog.fo)
    k.billentyu("alt+c")
    k.kattint(*kozep(prog.allapot(), "rbBeszur"))
    a = prog.futas_utan(2)
    if a.get("elemzes.ablak") != "nyitva" or not a["elemzes"].startswith("7 10080 "):
        raise Hiba(f"a második futás után: {a.get('elemzes.ablak')}, {a.get('elemzes')}")
    ellenoriz_sort(elemzes_sor(a), racs_tabla(a, 7))
    prog.kilep()


def eset_menu(k):
    prog = Program(k)
    a = csendes_futas(k, prog, 4, 1)
    x, y, w, h = hely(a, "sgGyak.viewport")
    vart = "\n".join("\t".join(sor) for sor in a["racs"][: 5]) + "\n"

    def vagolap():
        return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=k.env, capture_output=True,
                              text=True).stdout

    def menubol(lefele, kesz, mi):
        # A loaded machine may show the menu late: the keys are sent again to a menu opened anew.
        for _ in range(5):
            k.aktival(prog.fo)
            k.kattint(x + 30, y + 30, gomb="3")
            time.sleep(0.5)
            k.billentyu(*(["Down"] * lefele), "Return")
            try:
                return var(kesz, mi, 10)
            except Hiba:
                k.billentyu("Escape")
        raise Hiba(mi + ": a menü nem működött")

    # "Másolás", the first entry: the whole table goes to the clipboard.
    menubol(1, lambda: vagolap() == vart, "a Másolás a vágólapra teszi a táblázatot")
    if k.ablak("^Elemzés"):
        raise Hiba("a Másolás megnyitotta az Elemzés ablakot")
    menubol(2, lambda: k.ablak("^Elemzés"), "a menü „Elemzés” pontja megnyitja az ablakot")
    prog.kilep()


def eset_sorrendek(k):
    # N = 8 is the smallest whose quiet run is replayed on the worker threads.
    n, osszes = 8, math.factorial(8)
    prog = Program(k)
    modell = Modell()
    for db, (minkiv, gomb) in enumerate(((True, None), (False, "rbBeszur")), start=1):
        if gomb is None:
            a = csendes_futas(k, prog, n, db)
        else:
            k.aktival(prog.fo)
            k.billentyu("alt+c")
            k.kattint(*kozep(prog.allapot(), gomb))
            a = prog.futas_utan(db)
        gyak, sorrendek, _ = modell.futas(n, minkiv)
        e = elemzes_sor(a)
        ellenoriz_sort(e, racs_tabla(a, n))
        if not np.array_equal(racs_tabla(a, n), gyak):
            raise Hiba(f"{db}. futás: a tábla nem a modellé")
        if (e["latott"], e["latatlan"]) != (len(sorrendek), osszes - len(sorrendek)):
            raise Hiba(f"{db}. futás: látott/látatlan {e['latott']}/{e['latatlan']}, "
                       f"a modellben {len(sorrendek)}/{osszes - len(sorrendek)}")
    prog.kilep()


def betu(a):
    r = [int(x) for x in a["elemzes.betu"].split()]
    return dict(betu=r[0], szamjegy=r[1], szeles=r[2], magas=r[3], cellaSzeles=r[4], cellaMagas=r[5])


def nem_vag(b, mi):
    if b["szeles"] + 6 > b["cellaSzeles"] or b["magas"] > b["cellaMagas"]:
        raise Hiba(f"{mi}: {b['szeles']} × {b['magas']} képpontos szám {b['cellaSzeles']} × {b['cellaMagas']} cellában")


def eset_meretek(k):
    prog = Program(k, "--elemzes")
    elemzes = var(lambda: k.ablak("^Elemzés"), "az Elemzés ablak")
    csendes_futas(k, prog, 10, 1)
    # Beside the main window at its size.
    fo = hely(prog.allapot(), "sgGyak")
    k.xdo("windowsize", "--sync", elemzes, "400", "319")
    k.xdo("windowmove", "--sync", elemzes, str(291 + 400 + 20), "155")
    # A new report: a quiet run of the other method.
    k.aktival(prog.fo)
    k.billentyu("alt+c")
    k.kattint(*kozep(prog.allapot(), "rbBeszur"))
    a = prog.futas_utan(2)
    x, y, w, h = hely(a, "fmElemzes")
    if (w, h) != (400, 319):
        raise Hiba(f"az Elemzés ablak {w} × {h}")
    nem_vag(betu(a), "400 × 319")
    if KIMENET:
        k.kep(KIMENET / "elemzes-400x319.png")
    # Maximised: a double click on its title bar, as openbox does it.
    k.kattint(x + 100, y - 10, ketszer=True)
    var(lambda: (g := k.xdo("getwindowgeometry", elemzes)) and "1920x" in g, "a maximalizált ablak")
    time.sleep(0.5)
    if KIMENET:
        k.kep(KIMENET / "elemzes-1920x1080.png")
    # Another report, from another quiet run, the window still maximised behind the main one.
    k.aktival(prog.fo)
    k.billentyu("alt+c")
    k.kattint(*kozep(prog.allapot(), "rbMinKiv"))
    a = prog.futas_utan(3)
    b = betu(a)
    nem_vag(b, "maximalizálva")
    if b["szamjegy"] < 24:
        raise Hiba(f"maximalizálva a számjegyek {b['szamjegy']} képpont magasak")
    print(f"400 × 319 és maximalizálva: {a['hely fmElemzes']}, betű {b}")
    prog.kilep()


def eset_kep(k):
    prog = Program(k, "--elemzes")
    elemzes = var(lambda: k.ablak("^Elemzés"), "az Elemzés ablak")
    csendes_futas(k, prog, 6, 1)
    k.xdo("windowsize", "--sync", elemzes, "960", "640")
    k.xdo("windowmove", "--sync", elemzes, "20", "40")
    k.aktival(elemzes)
    time.sleep(1)
    ki = KIMENET / "elemzes.png"
    subprocess.run(["import", "-window", elemzes, str(ki)], env=k.env, check=True, timeout=60)
    prog.kilep()
    print(f"kép: {ki}")


def eset_akadalymentes(k):
    prog = Program(k, "--elemzes", env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
    var(lambda: k.ablak("^Elemzés"), "az Elemzés ablak")
    a = csendes_futas(k, prog, 6, 1)
    itelet = a["elemzes.itelet"]
    e = elemzes_sor(a)

    def olvas():
        fa = akadalyfa("zorvanto-gui")
        return fa if fa and any(nev == itelet for _, nev, _ in fa) else None

    fa = var(olvas, f"az ítélet ({itelet!r}) olvasható az akadálymentességi fán", 60)
    if not any(nev == itelet and leiras == "Ítélet" for _, nev, leiras in fa):
        raise Hiba("az ítélet címkéjének nincs „Ítélet” leírása")
    if not any(nev.startswith("Javított khi-négyzet:") and "szabadságfok: 25" in nev for _, nev, _ in fa):
        raise Hiba("a próbastatisztika nem olvasható")
    latatlan = f"Sosem húzott sorrend: {e['latatlan']} ("
    if not any(latatlan in nev for _, nev, _ in fa):
        raise Hiba(f"a sorrendek nem olvashatók ({latatlan!r})")
    szam = a["racs"][1][1]
    if not any(szerep == "table cell" and nev == szam and leiras.startswith("1. érték, 1. hely: z =")
               for szerep, nev, leiras in fa):
        raise Hiba(f"az (1, 1) cella ({szam}) nem olvasható z-vel együtt")
    if not any(szerep == "page tab" and nev == "Elemzés" for szerep, nev, _ in fa):
        raise Hiba("nincs „Elemzés” lapfül")
    prog.kilep()


ESETEK = {"akadalymentes": (eset_akadalymentes, "1280x1024"), "inditas": (eset_inditas, "1280x1024"), "f2": (eset_f2, "1280x1024"), "menu": (eset_menu, "1280x1024"),
          "sorrendek": (eset_sorrendek, "1280x1024"), "meretek": (eset_meretek, "1920x1080"),
          "kep": (eset_kep, "1280x1024")}


def main():
    eset, meret = ESETEK[ESET]
    if KIMENET:
        KIMENET.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="zorvanto-elemzes-") as munka:
        k = None
        try:
            k = Kijelzo(pathlib.Path(munka), meret)
            eset(k)
        except Hiba as h:
            print(f"HIBA ({ESET}): {h}")
            return 1
        finally:
            if k:
                k.vege()
    print(f"rendben: {ESET}")
    return 0


sys.exit(main())
