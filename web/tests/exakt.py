#!/usr/bin/python3
"""The same sequence of runs in the browser edition and in the desktop program gives the same
tables, the same last permutations and the same runs, to the byte.

The browser half is sorozat.mjs: zorvanto.html from file://, the page's own table read from
the page, in headless Chromium with each of the two modules and in Firefox ESR. The desktop half: the real zorvanto-gui on a private Xvfb with
openbox, the same keys through the X server (xdotool), its state report (ZORVANTO_GUI_STATE)
read after each run. The steps are sorozat-lepesek.json.

usage: exakt.py ZORVANTO.HTML ZORVANTO-GUI
"""
import json
import os
import subprocess
import sys
import tempfile
import time

ITT = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ITT, "..", "..", "testlib"))
import valos_kijelzo  # noqa: E402
from valos_kijelzo import Hiba  # noqa: E402

TURELEM = 240  # seconds; a hang guard only, nothing is timed


def allapot(ut):
    try:
        szoveg = open(ut, encoding="utf-8").read()
    except FileNotFoundError:
        return None
    a = {"futas": [], "jelentes": [], "racs": []}
    sorok = szoveg.split("\n")
    for i, sor in enumerate(sorok):
        if sor == "racs:":
            a["racs"] = [s for s in sorok[i + 1:] if s]
            break
        kulcs, _, ertek = sor.partition(": ")
        if kulcs == "futas":
            a["futas"].append(sor)
        elif kulcs in ("elemzes", "osszevetes"):
            a["jelentes"].append(sor)
        else:
            a[kulcs] = ertek
    return a


def asztali(program, lepesek, munka):
    k = valos_kijelzo.Kijelzo(munka, "1280x1024")
    try:
        ut = os.path.join(munka, "allapot")
        naplo_ut = ut + ".stderr"
        with open(naplo_ut, "wb") as naplo:
            # The Összevetés page open from the start follows the main window's N.
            p = k.indit([program, "--osszevetes"], env=dict(k.env, ZORVANTO_GUI_STATE=ut, ZORVANTO_WORKERS="4"),
                        stderr=naplo)

        def el():
            if p.poll() is not None:
                raise Hiba(f"zorvanto-gui ended with {p.returncode}: {open(naplo_ut, errors='replace').read()[-2000:]}")
            return True

        valos_kijelzo.var(lambda: el() and (allapot(ut) or {}).get("allapot") == "kezdo", "the window's first report",
                          TURELEM)
        pillanatok = []
        for lepes in lepesek:
            elotte = len(allapot(ut)["futas"])
            if lepes.get("csendben"):
                k.xdotool("key", "alt+c")
            if lepes.get("modszer"):
                k.xdotool("key", "ctrl+1" if lepes["modszer"] == "MinKiv" else "ctrl+2")
            else:
                if lepes["n"]:
                    k.xdotool("key", "ctrl+a")
                    for c in lepes["n"]:
                        k.xdotool("key", c)
                k.xdotool("key", "Return")
            a = valos_kijelzo.var(lambda: el() and (lambda a: a if a and len(a["futas"]) > elotte else None)(allapot(ut)),
                                  f"the run of step {lepes}", TURELEM)
            pillanatok.append(a)
        utolso_n = lepesek[-1]["n"]

        def osszevetes():
            el()
            sorok = [s for s in allapot(ut)["jelentes"] if s.startswith("osszevetes: ")]
            return sorok if len(sorok) == 8 and all(s.split()[4] == utolso_n for s in sorok) else None
        sorok = valos_kijelzo.var(osszevetes, f"the comparison of N = {utolso_n}", TURELEM)
        # The main window to the front for Alt+V: the Elemzés window may have taken it.
        k.xdotool("windowactivate", "--sync", k.xdotool("search", "--onlyvisible", "--name", "^Zorvanto$").split()[0])
        k.xdotool("key", "alt+v")
        valos_kijelzo.var(lambda: p.poll() is not None, "the program's end", TURELEM)
        if p.returncode != 0:
            raise Hiba(f"zorvanto-gui ended with {p.returncode}")
        return pillanatok, sorok
    finally:
        k.vege()


def futas_lenyeg(sor):
    # "futas: n method drawn live whole": how many trials were recorded live depends on when
    # the keys came, not on the draws.
    r = sor.split()
    return [r[1], r[2], r[3], r[5]]


def main():
    html, program = sys.argv[1], sys.argv[2]
    lepesek = json.load(open(os.path.join(ITT, "sorozat-lepesek.json"), encoding="utf-8"))
    # Both modules in Chromium: the SIMD one, which it runs, and the portable one.
    valtozatok = {}
    # And the SIMD module in Firefox, the other engine.
    for valtozat, elvart, bongeszo_nev in (("", "igen", "chromium"), ("hordozhato", "nem", "chromium"),
                                           ("", "igen", "firefox")):
        bongeszo = subprocess.run(["node", os.path.join(ITT, "sorozat.mjs"), html, *([valtozat] if valtozat else [])],
                                  capture_output=True, text=True, timeout=TURELEM * 2,
                                  env=dict(os.environ, ZORVANTO_BROWSER=bongeszo_nev))
        if bongeszo.returncode != 0:
            raise Hiba(f"sorozat.mjs {valtozat} ended with {bongeszo.returncode}: {bongeszo.stderr[-3000:]}")
        eredmeny = json.loads(bongeszo.stdout)
        if eredmeny["simd"] != elvart:
            raise Hiba(f"the page ran the wrong module: SIMD {eredmeny['simd']}, not {elvart}")
        valtozatok[f"{bongeszo_nev}, {'SIMD' if elvart == 'igen' else 'portable'}"] = eredmeny
    with tempfile.TemporaryDirectory() as munka:
        gui, gui_osszevetes = asztali(program, lepesek, munka)
    hibak = []
    for modul, web in valtozatok.items():
        hibak += osszevet(modul, web["pillanatok"], gui, lepesek)
        if web["osszevetes"] != gui_osszevetes:
            hibak.append(f"{modul} module: the comparison differs\n  browser: {web['osszevetes']}\n"
                         f"  desktop: {gui_osszevetes}")
    if hibak:
        print("\n".join(hibak))
        print(f"0 passed, {len(hibak)} failed")
        return 1
    print(f"{len(lepesek)} runs and the comparison the same in {', '.join(valtozatok)} and the desktop: tables, "
          f"last permutations, runs, analysis, the eight comparison runs")
    print(f"{len(valtozatok) * (len(lepesek) + 1)} passed, 0 failed")
    return 0


def osszevet(modul, web, gui, lepesek):
    hibak = []
    for i, (w, g) in enumerate(zip(web, gui)):
        if w["oldalRacs"] != w["racs"]:
            hibak.append(f"{modul} module, step {i}: the page shows another table than it reports")
        for mit, wv, gv in (("table", w["oldalRacs"], g["racs"]), ("label", w["lbPerm"], g["lbPerm"]),
                            ("runs", [futas_lenyeg(s) for s in w["futas"]], [futas_lenyeg(s) for s in g["futas"]]),
                            ("analysis line", [s for s in w["jelentes"] if s.startswith("elemzes")],
                             [s for s in g["jelentes"] if s.startswith("elemzes")])):
            if wv != gv:
                hibak.append(f"{modul} module, step {i} ({lepesek[i]}): {mit} differ\n  browser: {wv}\n  desktop: {gv}")
    if len(web) != len(lepesek) or len(gui) != len(lepesek):
        hibak.append(f"{modul} module: {len(web)} browser and {len(gui)} desktop snapshots for {len(lepesek)} steps")
    return hibak


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Hiba as e:
        print(f"FAIL: {e}")
        print("0 passed, 1 failed")
        sys.exit(1)
