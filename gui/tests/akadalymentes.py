#!/usr/bin/python3
# What a screen reader learns of the real zorvanto-gui through AT-SPI, the window driven by
# the X server's own input (xdotool: press, hold, release): the N box and the grid have
# names, and the context menus' items are Hungarian, Qt's own ones from its translation.
#   akadalymentes.py ZORVANTO-GUI WORKDIR      (DISPLAY set, inside a D-Bus session)
import os
import subprocess
import sys
import threading

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "testlib"))
import valos_kijelzo  # noqa: E402

program, munka = sys.argv[1], sys.argv[2]
hibak = []


def hiba(szoveg):
    print("FAILED: " + szoveg, flush=True)
    hibak.append(szoveg)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=30)


def var(feltetel, mit, ido=60):
    try:
        return valos_kijelzo.var(feltetel, mit, ido, 0.1)
    except valos_kijelzo.Hiba as h:
        raise SystemExit("akadalymentes: " + str(h)) from None


# A menu a screen reader reads item by item as the highlight moves: each focused item, and
# the names of all the items of its menu.
fokuszok = []


def esemeny(e):
    try:
        if e.detail1 == 1 and e.source.getRoleName() == "menu item":
            menu = e.source.parent
            tetelek = [menu.getChildAtIndex(i).name.split("\t")[0] for i in range(menu.childCount)]
            fokuszok.append((e.source.name.split("\t")[0], tetelek))
    except Exception as x:  # an object gone meanwhile
        fokuszok.append(("?", [str(x)]))


def fa(acc):
    yield acc
    for i in range(acc.childCount):
        yield from fa(acc.getChildAtIndex(i))


def kozep(jelentes, nev, dx=None, dy=None):
    for sor in open(jelentes, encoding="utf-8"):
        if sor.startswith("hely " + nev + ": "):
            x, y, w, h = map(int, sor.split(": ")[1].split())
            return str(x + (w // 2 if dx is None else dx)), str(y + (h // 2 if dy is None else dy))
    raise SystemExit("akadalymentes: no place of " + nev + " in the state report")


def menu_olvas(x, y, lefele):
    fokuszok.clear()
    xdotool("mousemove", "--sync", x, y, "mousedown", "3", "sleep", "0.15", "mouseup", "3", "sleep", "0.5")
    for _ in range(lefele):
        xdotool("keydown", "Down", "sleep", "0.05", "keyup", "Down", "sleep", "0.3")
    var(lambda: len(fokuszok) >= lefele, "the menu's items to be read")
    xdotool("keydown", "Escape", "sleep", "0.05", "keyup", "Escape", "sleep", "0.3")
    return list(fokuszok)


def vezet(gui, jelentes):
    try:
        app = var(lambda: valos_kijelzo.alkalmazas("zorvanto-gui"), "zorvanto-gui on the accessibility bus")
        elemek = {(a.getRoleName(), a.name) for a in fa(app)}
        # The box is named by its label, "N:", as its buddy; the grid by its own name.
        if ("text", "N:") not in elemek:
            hiba("the N box has no name \"N:\": " + repr(sorted(n for r, n in elemek if r == "text")))
        tabla = [a for a in fa(app) if a.getRoleName() == "table"]
        if len(tabla) != 1 or tabla[0].name != "Gyakoriságok" or not tabla[0].description:
            hiba("the grid's name: " + repr([(t.name, t.description) for t in tabla]))

        # Qt's own menu of the box: disabled items are passed by, the rest read in Hungarian.
        x, y = kozep(jelentes, "edN")
        olvasott = menu_olvas(x, y, 3)
        vart = ["Visszavonás", "Újra", "", "Kivágás", "Másolás", "Beillesztés", "Törlés", "", "Összes kijelölése"]
        if [f for f, _ in olvasott[:3]] != ["Kivágás", "Másolás", "Törlés"] or olvasott[0][1] != vart:
            hiba("the box's context menu reads " + repr(olvasott))

        # The grid's own menu, with room for more.
        x, y = kozep(jelentes, "sgGyak.viewport", 32, 10)
        olvasott = menu_olvas(x, y, 1)
        if not olvasott or olvasott[0][0] != "Másolás" or "Másolás" not in olvasott[0][1]:
            hiba("the grid's context menu reads " + repr(olvasott))

        valos_kijelzo.elenged(gui)
        xdotool("keydown", "alt+v", "sleep", "0.05", "keyup", "alt+v")
        allapot = gui.wait(timeout=60)
        if allapot != 0:
            hiba("zorvanto-gui ended with status %s: %s" % (valos_kijelzo.vegallapot(allapot),
                                                            valos_kijelzo.hibakimenet(gui)))
    except BaseException as x:
        hiba("driver: %r" % (x,))
        gui.kill()
    finally:
        GLib.idle_add(pyatspi.Registry.stop)


def main():
    jelentes = os.path.join(munka, "allapot")
    kornyezet = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", ZORVANTO_GUI_STATE=jelentes,
                     QT_QPA_PLATFORM="xcb")
    naplo = os.path.join(munka, "zorvanto-gui.stderr")
    with open(naplo, "wb") as hova:
        gui = subprocess.Popen([program], env=kornyezet, stderr=hova)
    valos_kijelzo.figyel(gui, naplo)

    def ablaka():
        k = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(gui.pid), "--name", "^Zorvanto$"],
                           capture_output=True, text=True, timeout=60)
        return k.stdout.split()[0] if k.stdout.split() else None

    ablak = var(ablaka, "the window")
    # No window manager: the focus is given as one would.
    xdotool("windowfocus", "--sync", ablak)
    var(lambda: os.path.exists(jelentes), "the first state report")
    pyatspi.Registry.registerEventListener(esemeny, "object:state-changed:focused")
    threading.Thread(target=vezet, args=(gui, jelentes), daemon=True).start()
    pyatspi.Registry.start()
    if gui.poll() is None:
        gui.kill()
    print("akadalymentes: " + ("%d failed" % len(hibak) if hibak else "all checks passed"))
    sys.exit(1 if hibak else 0)


main()
