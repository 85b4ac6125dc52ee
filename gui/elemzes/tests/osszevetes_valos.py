#!/usr/bin/python3
"""The real zorvanto-gui with its Összevetés page, on a private Xvfb with openbox, driven by
the X server's own input (xdotool: a key is a press and a release, a click a press, a hold
and a release). The program's state comes from the report ZORVANTO_GUI_STATE asks for.

Case 1, all workers: `--osszevetes` opens the page at start for the main window's N (4);
typing 6, then 7 into the main window's box makes the page follow, and each time its eight
lines equal the Python model of osszevetes_modell.py (statistic and p to 6 significant
digits, distinct orders exactly), so the lesson holds in the program as in the model. The
main window's own first run (N = 6, MinKiv, seed 0, chained) equals the model too: the
comparison never draws from the main window's generator.

Case 2, one worker, so the comparison of N = 10 takes seconds: the Elemzés window is closed
(Alt+F4 through openbox) while it runs; the program goes on, no N = 10 line ever comes,
the main window's run finishes (Alt+C) and counts 2·10! trials, F3 from the main window
opens the page again, which then finishes N = 10; Alt+V ends the program with status 0.

Case 3, through AT-SPI (run the script under dbus-run-session): at N = 6 every panel is
read by a screen reader with its name and seed, its verdict with p, and its distinct
orders, all as the model has them.

usage: osszevetes_valos.py ZORVANTO-GUI [PAGE.png]   (the page at N = 6, grabbed from the screen)
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "core", "tests"))
import osszevetes_modell as modell  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "testlib"))
import valos_kijelzo  # noqa: E402
from valos_kijelzo import Hiba, akadalyfa  # noqa: E402

TURELEM = 180  # seconds; a hang guard only, nothing is timed


def var(feltetel, mit, turelem=TURELEM):
    return valos_kijelzo.var(feltetel, mit, turelem)


class Kijelzo(valos_kijelzo.Kijelzo):
    """Xvfb on a display it picks itself, with openbox managing focus and Alt+F4."""

    def __init__(self, munka):
        super().__init__(munka, "1280x1024")

    def ablakok(self, nev):
        kimenet = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", nev], env=self.env,
                                 capture_output=True, text=True, timeout=60).stdout
        return kimenet.split()


class Program:
    def __init__(self, kijelzo, program, argumentumok, munkasok=None, env=None):
        self.k = kijelzo
        self.allapot_ut = os.path.join(kijelzo.munka, f"allapot-{time.monotonic_ns()}")
        env = dict(kijelzo.env, ZORVANTO_GUI_STATE=self.allapot_ut, **(env or {}))
        if munkasok:
            env["ZORVANTO_WORKERS"] = str(munkasok)
        # Standard error to a file: a pipe nobody reads would stop the program once full.
        self.naplo = self.allapot_ut + ".stderr"
        with open(self.naplo, "wb") as naplo:
            self.p = kijelzo.indit([program, *argumentumok], env=env, stderr=naplo)
        valos_kijelzo.figyel(self.p, self.naplo)

    def allapot(self):
        """key -> value, plus the lists of run and comparison lines and the grid."""
        try:
            szoveg = open(self.allapot_ut, encoding="utf-8").read()
        except FileNotFoundError:
            return None
        a = {"futas": [], "osszevetes": [], "racs": []}
        sorok = szoveg.split("\n")
        for i, sor in enumerate(sorok):
            if sor == "racs:":
                a["racs"] = [s.split("\t") for s in sorok[i + 1:] if s]
                break
            kulcs, _, ertek = sor.partition(": ")
            if kulcs in ("futas", "osszevetes"):
                a[kulcs].append(ertek)
            else:
                a[kulcs] = ertek
        return a

    def el(self):
        if self.p.poll() is not None:
            raise Hiba(f"zorvanto-gui ended with {self.p.returncode}: "
                       f"{open(self.naplo, errors='replace').read()[-2000:]}")
        return True

    def osszevetes(self, n):
        """The eight lines once they are all for N = n."""
        def megvan():
            self.el()
            a = self.allapot()
            if not a:
                return None
            sorok = [s.split() for s in a["osszevetes"]]
            return sorok if len(sorok) == 8 and all(int(s[3]) == n for s in sorok) else None
        return var(megvan, f"the comparison of N = {n}")

    def hely(self, nev):
        x, y, w, h = (int(v) for v in self.allapot()["hely " + nev].split())
        return x + w // 2, y + h // 2

    def n_beir(self, n):
        """The main window to the front (the Elemzés window may cover it on a small screen),
        a click into its box, Ctrl+A, the digits, Enter."""
        self.k.xdotool("windowactivate", "--sync", self.ablak("^Zorvanto$"))
        time.sleep(0.2)
        x, y = self.hely("edN")
        self.k.xdotool("mousemove", str(x), str(y))
        self.k.xdotool("mousedown", "1")
        time.sleep(0.15)
        self.k.xdotool("mouseup", "1")
        self.k.xdotool("key", "ctrl+a")
        for c in str(n):
            self.k.xdotool("key", c)
        self.k.xdotool("key", "Return")

    def ablak(self, cim):
        return var(lambda: self.el() and self.k.ablakok(cim), f"a window titled {cim}")[0]


def modell_sorok(n):
    kimenet = {}
    for method, mode, seed in modell.RUNS:
        table, _, seen, t = modell.simulate(method, mode, seed, n)
        stat, df, p = modell.statistics(table, n, t)
        kimenet[(method, mode)] = (seed, t, stat, df, p, seen)
    return kimenet


def kozel(a, b):
    return a == b or abs(a - b) <= 1e-6 * max(abs(a), abs(b)) or (a < 1e-300 and b < 1e-300)


def osszevet(sorok, n):
    """The program's eight lines against the model: seeds, trials, df and seen exactly,
    statistic and p to 6 significant digits."""
    varhato = modell_sorok(n)
    for s in sorok:
        method, mode, seed, nn, t, stat, df, p, seen = s
        m = varhato[(method, mode)]
        if (int(seed), int(t), int(df), int(seen)) != (m[0], m[1], m[3], m[5]) or int(nn) != n:
            raise Hiba(f"N = {n}, {method} {mode}: program {s}, model {m}")
        if not kozel(float(stat), m[2]) or not kozel(float(p), m[4]):
            raise Hiba(f"N = {n}, {method} {mode}: statistic/p {stat} {p}, model {m[2]:.9g} {m[4]:.9g}")
    print(f"N = {n}: the eight runs agree with the model")


def eset_kovet(kijelzo, program, kep):
    g = Program(kijelzo, program, ["--osszevetes"])
    osszevet(g.osszevetes(4), 4)
    g.n_beir(6)
    osszevet(g.osszevetes(6), 6)
    if kep:
        elemzes = g.ablak("Elemzés")
        kijelzo.xdotool("windowactivate", "--sync", elemzes)
        time.sleep(0.5)  # the last repaint
        subprocess.run(["import", "-window", elemzes, kep], env=kijelzo.env, check=True, timeout=60)
        print(f"the page at N = 6: {kep}")
    # The main window's run of 6 (MinKiv, seed 0, chained, a fresh generator) ends as the
    # model's: nothing of the comparison came near its generator.
    vege = var(lambda: g.el() and any(f.startswith("6 MinKiv 1440 ") and f.endswith("teljes")
                                          for f in g.allapot()["futas"]) and g.allapot(), "the main run of 6")
    table, _, _, _ = modell.simulate("MinKiv", "lancolt", 0, 6)
    racs = [[int(c) for c in sor[1:7]] for sor in vege["racs"][1:7]]
    if racs != [table[v][1:7] for v in range(1, 7)]:
        raise Hiba(f"the main window's table {racs} is not the model's")
    print("the main window's run of 6 agrees with the model")
    g.n_beir(7)
    osszevet(g.osszevetes(7), 7)
    kijelzo.xdotool("key", "alt+v")
    if kijelzo.megvar(g.p, TURELEM) != 0:
        raise Hiba(f"zorvanto-gui ended with {g.p.returncode}")


def eset_bezar(kijelzo, program):
    g = Program(kijelzo, program, ["--osszevetes"], munkasok=1)
    g.osszevetes(4)
    g.n_beir(10)
    # The page has taken N = 10 once its N = 4 lines are gone (a new comparison runs).
    var(lambda: g.el() and not g.allapot()["osszevetes"], "the comparison of 10 to start")
    elemzes = g.ablak("Elemzés")
    kijelzo.xdotool("windowactivate", "--sync", elemzes)
    kijelzo.xdotool("key", "alt+F4")
    var(lambda: g.el() and not kijelzo.ablakok("Elemzés"), "the Elemzés window to close")
    # The main window: quiet from now on, its run of 10 goes to its end.
    fo = g.ablak("^Zorvanto$")
    kijelzo.xdotool("windowactivate", "--sync", fo)
    kijelzo.xdotool("key", "alt+c")
    a = var(lambda: g.el() and any(f.startswith("10 MinKiv 7257600 ") and f.endswith("teljes")
                                   for f in g.allapot()["futas"]) and g.allapot(), "the main run of 10")
    if a["osszevetes"]:
        raise Hiba(f"a comparison line came after the window was closed: {a['osszevetes']}")
    for sor in a["racs"][1:11]:
        if sum(int(c) for c in sor[1:11]) != 7257600:
            raise Hiba(f"a row of the main window's table does not add up to 2·10!: {sor}")
    print("closed during the comparison of 10: no result, the main run finished")
    # F3 from the main window brings the page back, which runs N = 10 to its end.
    kijelzo.xdotool("key", "F3")
    osszevet_10 = g.osszevetes(10)
    if len(osszevet_10) != 8:
        raise Hiba("F3 did not bring the comparison back")
    print("F3 opened the page again; it finished N = 10")
    kijelzo.xdotool("windowactivate", "--sync", fo)
    kijelzo.xdotool("key", "alt+v")
    if kijelzo.megvar(g.p, TURELEM) != 0:
        raise Hiba(f"zorvanto-gui ended with {g.p.returncode}")


MODSZER_NEV = {"MinKiv": "MinKiv", "Beszur": "Beszúr", "Naiv": "Naiv csere", "Forgatas": "Forgatás"}
MOD_NEV = {"lancolt": "láncolt", "identitasbol": "mindig 1..N-ből"}
SAV = [(0.001, "Nem egyenletes"), (0.01, "Gyanús"), (2.0, "Egyenletesnek látszik")]


def eset_akadalymentes(kijelzo, program):
    g = Program(kijelzo, program, ["--osszevetes"], env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
    g.osszevetes(4)
    g.n_beir(6)
    g.osszevetes(6)
    varhato = modell_sorok(6)
    panelek = {}
    for (method, mode), (seed, _, _, _, p, seen) in varhato.items():
        nev = f"{MODSZER_NEV[method]}, {MOD_NEV[mode]} (mag: {seed})"
        sav = next(s for hatar, s in SAV if p < hatar)
        panelek[nev] = (sav, f"Különböző sorrendek: {seen} a 720 lehetséges közül.")

    def olvas():
        fa = akadalyfa("zorvanto-gui")
        if not fa:
            return None
        # The panel itself, not its title label of the same name.
        talalt = {nev: leiras for szerep, nev, leiras in fa if nev in panelek and szerep != "label"}
        return talalt if len(talalt) == len(panelek) and all(
            leiras.startswith(panelek[nev][0]) for nev, leiras in talalt.items()) else None

    talalt = var(olvas, "the eight panels in the accessible tree", 60)
    for nev, leiras in talalt.items():
        sav, sorrendek = panelek[nev]
        if not leiras.startswith(sav) or not leiras.endswith(sorrendek):
            raise Hiba(f"a screen reader hears {nev!r}: {leiras!r}, not {sav} ... {sorrendek}")
    print("a screen reader hears the eight panels as the model has them")
    kijelzo.xdotool("windowactivate", "--sync", g.ablak("^Zorvanto$"))
    kijelzo.xdotool("key", "alt+v")
    if kijelzo.megvar(g.p, TURELEM) != 0:
        raise Hiba(f"zorvanto-gui ended with {g.p.returncode}")


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    for eszkoz in ("Xvfb", "openbox", "xdotool", "import"):
        if not shutil.which(eszkoz):
            print(f"missing: {eszkoz} (scripts/install-deps test)")
            return 1
    munka = tempfile.mkdtemp(prefix="zorvanto-osszevetes-")
    kijelzo = None
    try:
        kijelzo = Kijelzo(munka)
        eset_kovet(kijelzo, argv[1], argv[2] if len(argv) > 2 else None)
        eset_bezar(kijelzo, argv[1])
        eset_akadalymentes(kijelzo, argv[1])
    except Hiba as e:
        print(f"FAIL: {e}")
        return 1
    finally:
        if kijelzo:
            kijelzo.vege()
        shutil.rmtree(munka, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
