#!/usr/bin/python3
"""The real-window harness against programs that die at start: a wait for their window ends at
once (not after its hang guard) with the exit status and what the program wrote on standard
error. The stand-ins: a shell that aborts itself after a line on stderr, and, when given, the
real program on a Qt platform that does not exist (it refuses it with status 2).

usage: valos_kijelzo_proba.py [ZORVANTO-GUI]
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import valos_kijelzo  # noqa: E402
from valos_kijelzo import Hiba  # noqa: E402

# Far longer than the harness may take to notice: a wait that ran into it would be the fault.
TURELEM = 600


def main():
    esetek = [(["sh", "-c", "echo 'a program elhasalt' >&2; kill -ABRT $$"], {}, ["134 (SIGABRT)",
                                                                                 "a program elhasalt"])]
    if len(sys.argv) > 1:
        esetek.append(([sys.argv[1]], {"QT_QPA_PLATFORM": "nincs-ilyen"}, ["status 2;", "nincs-ilyen"]))
    hibak = []
    with tempfile.TemporaryDirectory(prefix="zorvanto-kijelzo-proba-") as munka:
        k = valos_kijelzo.Kijelzo(munka, ablakkezelo=False)
        try:
            for argv, env, vart in esetek:
                p = k.indit(argv, env=dict(k.env, **env))
                try:
                    valos_kijelzo.var(lambda: k.xdo("search", "--name", "^Zorvanto$"), "the window", TURELEM)
                    hibak.append(f"{argv[0]}: the wait found a window")
                except Hiba as h:
                    uzenet = str(h)
                    print(f"{argv[0]}: {uzenet}")
                    hibak += [f"{argv[0]}: {v!r} not in the report" for v in vart if v not in uzenet]
                if p.poll() is None:
                    hibak.append(f"{argv[0]}: still running")
        finally:
            k.vege()
    for h in hibak:
        print("FAILED: " + h)
    return 1 if hibak else 0


sys.exit(main())
