#!/usr/bin/python3
"""The real zorvanto-gui with its Lépésenként page, on a private Xvfb with openbox, driven by
the X server's own input (xdotool: a key is a press and a release). The program's state
comes from the report ZORVANTO_GUI_STATE asks for; what the page draws is checked against
the independent models of core/tests (numpy's MT19937, the brute force with fractions).

Case 1: `--lepesenkent` opens the page at start (naive swap, N = 3); Alt+F4 closes the
Elemzés window, F4 in the main window brings it back. → twice and ← once give the rows the
naive swap's rule makes of MT19937 seed 6's draws; Space starts the playback (its line says
so and the index moves, into the next shuffles), Space stops it (the index stays). The speed
control, reached by Alt+S, runs from 2 000 ms (Home) to 150 ms (End). The prediction
(Alt+T, →, →, Enter picks the order 1 3 2) brings the exact view: its six counts of 27 are
the model's. Playback started again and the window closed: the playback stops, and the process
(whose main window has no run) uses almost no CPU. Alt+V ends it with status 0.

Case 2: with --elemzes, a run of N = 3 in the main window, a right click on the Elemzés table and its
„Miért ez a cella?” open the page on MinKiv at 3 with its exact view (1/6 each order).

Case 3, through AT-SPI (run the script under dbus-run-session): a screen reader hears the
row, the step's sentence and the exact fractions of the chart.

With KEPEK, two screenshots go there: a step of the naive swap at N = 5
(lepesenkent-lepes.png) and the exact chart at N = 3 (lepesenkent-pontos.png).

usage: lepesenkent_valos.py ZORVANTO-GUI [KEPEK]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

ITT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ITT, "..", "..", "..", "core", "tests"))
import osszevetes_modell  # noqa: E402
import pontos_modell  # noqa: E402

sys.path.insert(0, os.path.join(ITT, "..", "..", "..", "testlib"))
import valos_kijelzo  # noqa: E402
from valos_kijelzo import Hiba, akadalyfa  # noqa: E402

TURELEM = 180  # seconds; a hang guard only, nothing is timed


def var(feltetel, mit, turelem=TURELEM):
    return valos_kijelzo.var(feltetel, mit, turelem)


def naiv_sorok(mag, n, lepesek):
    """The rows of the naive swap from 1..n after each of its first draws from MT19937."""
    kimenet = osszevetes_modell.mt19937_outputs(mag, lepesek).tolist()
    p = list(range(n + 1))
    sorok = [",".join(map(str, p[1:]))]
    for k, x in enumerate(kimenet):
        i = k % n + 1
        if i == 1:
            p = list(range(n + 1))
        j = ((x * n) >> 32) + 1
        p[i], p[j] = p[j], p[i]
        sorok.append(",".join(map(str, p[1:])))
    return sorok


class Program:
    def __init__(self, k, program, argumentumok, env=None):
        self.k = k
        self.ut = os.path.join(k.munka, f"allapot-{time.monotonic_ns()}")
        env = dict(k.env, ZORVANTO_GUI_STATE=self.ut, ZORVANTO_WORKERS="2", **(env or {}))
        self.naplo = self.ut + ".stderr"
        with open(self.naplo, "wb") as naplo:
            self.p = k.indit([program, *argumentumok], env=env, stderr=naplo)

    def el(self):
        if self.p.poll() is not None:
            raise Hiba(f"zorvanto-gui ended with {self.p.returncode}: "
                       f"{open(self.naplo, errors='replace').read()[-2000:]}")
        return True

    def sorok(self):
        try:
            return open(self.ut, encoding="utf-8").read().split("\n")
        except FileNotFoundError:
            return []

    def ertek(self, kulcs):
        """The first line beginning "kulcs: ", without it; None when there is none."""
        return next((s[len(kulcs) + 2:] for s in self.sorok() if s.startswith(kulcs + ": ")), None)

    def lepes(self):
        s = self.ertek("lepes")
        return s.split() if s else None

    def var_lepes(self, feltetel, mit):
        return var(lambda: self.el() and (lambda l: l if l and feltetel(l) else None)(self.lepes()), mit)

    def ablak(self, cim):
        return var(lambda: self.el() and self.k.xdo("search", "--onlyvisible", "--name", cim), f"a window {cim}").split()[0]

    def billentyu(self, cim, *kulcsok):
        self.k.xdotool("windowactivate", "--sync", self.ablak(cim))
        for kulcs in kulcsok:
            self.k.xdotool("key", kulcs)

    def cpu(self):
        mezok = open(f"/proc/{self.p.pid}/stat").read().rsplit(")", 1)[1].split()
        return (int(mezok[11]) + int(mezok[12])) / os.sysconf("SC_CLK_TCK")


def eset_valos(k, program, kepek):
    g = Program(k, program, ["--lepesenkent"])
    g.var_lepes(lambda l: l == ["Naiv", "3", "0", "1,2,3", "-"], "the page's first line at start")
    g.ablak("Elemzés")
    g.billentyu("Elemzés", "alt+F4")
    var(lambda: g.el() and not k.xdo("search", "--onlyvisible", "--name", "Elemzés"), "the window to close")
    g.billentyu("^Zorvanto$", "F4")
    g.ablak("Elemzés")
    print("--lepesenkent and F4 open the page")

    vart = naiv_sorok(6, 3, 30)
    g.billentyu("Elemzés", "Right", "Right")
    g.var_lepes(lambda l: l[2] == "2", "two steps")
    if g.lepes()[3] != vart[2]:
        raise Hiba(f"after two steps the row is {g.lepes()}, the model's {vart[2]}")
    g.billentyu("Elemzés", "Left")
    g.var_lepes(lambda l: l[2] == "1" and l[3] == vart[1], "a step back")
    print("→ → ← step as the model's naive swap of seed 6")

    g.billentyu("Elemzés", "alt+s", "End")
    var(lambda: g.el() and g.ertek("lepes-lejatszas") == "all 150", "the fastest speed")
    g.billentyu("Elemzés", "Home")
    var(lambda: g.el() and g.ertek("lepes-lejatszas") == "all 2000", "the slowest speed")
    g.billentyu("Elemzés", "End", "Left")
    var(lambda: g.el() and g.ertek("lepes-lejatszas") == "all 194", "one notch slower by ←")
    print("the speed control runs from 2 000 to 150 ms a step")

    g.billentyu("Elemzés", "space")
    var(lambda: g.el() and g.ertek("lepes-lejatszas") == "fut 194", "the playback to start")
    latott = set()

    def mozog():
        g.el()
        latott.add(tuple(g.lepes()))
        return len(latott) >= 4
    var(mozog, "the index to move on by itself")
    g.billentyu("Elemzés", "space")
    var(lambda: g.el() and g.ertek("lepes-lejatszas") == "all 194", "the playback to stop")
    allt = g.lepes()
    time.sleep(1.5)  # eight steps' time at this speed
    if g.lepes() != allt:
        raise Hiba(f"stopped at {allt}, yet went on to {g.lepes()}")
    # Every row shown is one of the model's rows of that many draws.
    for l in latott | {tuple(allt)}:
        if l[3] not in vart:
            raise Hiba(f"the playback showed {l}, no row of the model's first 30 draws")
    print(f"Space starts the playback ({len(latott)} states seen) and stops it")

    g.billentyu("Elemzés", "alt+t", "Right", "Right", "Return")
    pontos = var(lambda: g.el() and [s.split()[1:] for s in g.sorok() if s.startswith("lepes-pontos: ")],
                 "the exact view")
    rendek, _ = pontos_modell.model("Naiv", 3)
    for (modszer, n, sorrend, db, nevezo), (q, p) in zip(pontos, sorted(rendek.items())):
        if (modszer, n, sorrend) != ("Naiv", "3", ",".join(map(str, q))) or \
                pontos_modell.Fraction(int(db), int(nevezo)) != p:
            raise Hiba(f"exact line {modszer} {n} {sorrend} {db}/{nevezo}, model {q} {p}")
    if len(pontos) != 6 or [int(s[3]) for s in pontos] != [4, 5, 5, 5, 4, 4]:
        raise Hiba(f"the exact view's counts: {pontos}")
    print("the prediction brings the exact view, 4 5 5 5 4 4 of 27 as the model's")
    if kepek:
        kep(k, g, os.path.join(kepek, "lepesenkent-pontos.png"))
        g.billentyu("Elemzés", "alt+n", "ctrl+a", "5", "Tab")
        g.var_lepes(lambda l: l[1] == "5", "N = 5")
        g.billentyu("Elemzés", "Right", "Right", "Right")
        g.var_lepes(lambda l: l[2] == "3", "three steps at N = 5")
        kep(k, g, os.path.join(kepek, "lepesenkent-lepes.png"))

    g.billentyu("Elemzés", "space")
    var(lambda: g.el() and g.ertek("lepes-lejatszas").startswith("fut"), "the playback to start again")
    g.billentyu("Elemzés", "alt+F4")
    var(lambda: g.el() and g.ertek("lepes-lejatszas").startswith("all"), "the playback to stop with the window")
    time.sleep(0.5)
    elotte = g.cpu()
    time.sleep(3)
    cpu = g.cpu() - elotte
    if cpu > 0.3:
        raise Hiba(f"closed, the program still used {cpu:.2f} s of CPU in 3 s")
    print(f"closed during the playback: {cpu:.2f} s of CPU in 3 s")
    g.billentyu("^Zorvanto$", "alt+v")
    if g.p.wait(TURELEM) != 0:
        raise Hiba(f"zorvanto-gui ended with {g.p.returncode}")


def kep(k, g, ut):
    ablak = g.ablak("Elemzés")
    k.xdotool("windowactivate", "--sync", ablak)
    time.sleep(0.5)  # the last repaint
    subprocess.run(["import", "-window", ablak, ut], env=k.env, check=True, timeout=60)
    print(f"screenshot: {ut}")


def eset_miert(k, program):
    """With --elemzes, a run of N = 3 in the main window, a right click on the Elemzés table and its
    „Miért ez a cella?”: the page shows MinKiv at 3 with its exact counts, 1 of 6 each."""
    g = Program(k, program, ["--elemzes"])
    g.ablak("Elemzés")
    g.billentyu("^Zorvanto$", "3", "Return")
    var(lambda: g.el() and any(s.startswith("futas: 3 MinKiv 12 ") for s in g.sorok()), "the run of 3")
    for _ in range(5):
        x, y, w, h = (int(v) for v in var(lambda: g.el() and g.ertek("hely elemzes.tabla"), "the table's place").split())
        g.billentyu("Elemzés")
        k.xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        k.xdotool("mousedown", "3", "sleep", "0.1", "mouseup", "3")
        time.sleep(0.5)
        k.xdotool("key", "Down", "Return")
        try:
            pontos = var(lambda: g.el() and [s for s in g.sorok() if s.startswith("lepes-pontos: MinKiv 3 ")],
                         "the exact view of MinKiv at 3", 10)
            break
        except Hiba:
            k.xdotool("key", "Escape")
    else:
        raise Hiba("„Miért ez a cella?” did not open the page")
    if [s.split()[4:] for s in pontos] != [["1", "6"]] * 6 or g.lepes()[:2] != ["MinKiv", "3"]:
        raise Hiba(f"after „Miért ez a cella?”: {g.lepes()} {pontos}")
    print("„Miért ez a cella?” on the Elemzés table explains the run of MinKiv at 3: 1/6 each")
    g.billentyu("^Zorvanto$", "alt+v")
    if g.p.wait(TURELEM) != 0:
        raise Hiba(f"zorvanto-gui ended with {g.p.returncode}")


def eset_akadalymentes(k, program):
    g = Program(k, program, ["--lepesenkent"], env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"})
    g.var_lepes(lambda l: l[2] == "0", "the page at start")
    g.billentyu("Elemzés", "Right", "alt+m")
    g.var_lepes(lambda l: l[2] == "1", "a step")
    var(lambda: g.el() and g.ertek("lepes-pontos"), "the exact view")
    sor = naiv_sorok(6, 3, 1)[1].replace(",", ", ")

    def olvas():
        fa = akadalyfa("zorvanto-gui")
        if not fa:
            return None
        sorok = [leiras for _, nev, leiras in fa if nev == "A sor"]
        mondat = [nev for _, nev, _ in fa if nev.startswith("1. lépés 3 közül: i = 1")]
        abra = [leiras for _, nev, leiras in fa if nev == "A sorrendek pontos esélye"]
        return (sorok, mondat, abra) if sorok and sorok[0] == sor and mondat and abra and abra[0] else None

    sorok, mondat, abra = var(olvas, "the row, the step and the chart in the accessible tree", 60)
    if abra[0].split("\n")[:6] != ["1 2 3: 4/27", "1 3 2: 5/27", "2 1 3: 5/27", "2 3 1: 5/27", "3 1 2: 4/27",
                                   "3 2 1: 4/27"]:
        raise Hiba(f"a screen reader hears the chart as {abra[0]!r}")
    print(f"a screen reader hears the row ({sorok[0]}), the step ({mondat[0]!r}) and the chart")
    g.billentyu("^Zorvanto$", "alt+v")
    if g.p.wait(TURELEM) != 0:
        raise Hiba(f"zorvanto-gui ended with {g.p.returncode}")


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    for eszkoz in ("Xvfb", "openbox", "xdotool", "import"):
        if not shutil.which(eszkoz):
            print(f"missing: {eszkoz} (scripts/install-deps test)")
            return 1
    munka = tempfile.mkdtemp(prefix="zorvanto-lepesenkent-")
    k = None
    try:
        k = valos_kijelzo.Kijelzo(munka, "1280x1024")
        if argv[2:]:
            os.makedirs(argv[2], exist_ok=True)
        eset_valos(k, argv[1], argv[2] if argv[2:] else None)
        eset_miert(k, argv[1])
        eset_akadalymentes(k, argv[1])
    except Hiba as e:
        print(f"FAIL: {e}")
        return 1
    finally:
        if k:
            k.vege()
        shutil.rmtree(munka, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
