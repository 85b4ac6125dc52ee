#!/usr/bin/python3
"""An independent oracle for zorvanto's table statistics, written from the formulas with
numpy and SciPy (not Boost): Pearson's X², its correction X²·(n−1)/n for tables of
permutations, p from scipy.stats.chi2, every cell's z, the verdict bands, and the Poisson
expectations for the orders. The cases: tables from real runs (the text program's stored
transcripts), fair and biased tables drawn here with numpy, and the edges (t = 0, n = 1,
too few draws, a perfectly even table).

usage: orakulum.py PROBA_KIIR ATIRATOK_MAPPA"""
import math
import pathlib
import re
import subprocess
import sys

import numpy as np
from scipy import stats

KIIR, ATIRATOK = sys.argv[1], pathlib.Path(sys.argv[2])
hibak = []


def hiba(szoveg):
    hibak.append(szoveg)


def kozel(a, b, rel=1e-9, absz=1e-12):
    return math.isclose(a, b, rel_tol=rel, abs_tol=absz)


# ---- the oracle's own reading of the formulas

def proba(O):
    n = O.shape[0]
    t = int(O[:, 0].sum()) if n else 0
    E = t / n
    df = (n - 1) ** 2
    if E <= 0:
        return dict(stat=0.0, df=df, p=1.0, z=np.zeros((n, n)), keves=True)
    x2 = float(((O - E) ** 2 / E).sum())
    stat = x2 * (n - 1) / n
    p = float(stats.chi2.sf(stat, df)) if df > 0 else 1.0
    szoras = math.sqrt(E * (1 - 1 / n))
    z = (O - E) / szoras if szoras > 0 else np.zeros((n, n))
    return dict(stat=stat, df=df, p=p, z=z, keves=E < 5, x2=x2)


def sav(p, keves):
    if keves:
        return 0
    return 1 if p >= 0.01 else 2 if p >= 0.001 else 3


# ---- the cases

def atirat_tablai(ut):
    """The square tables of a transcript: rows "   v: c▒ c▒ …" in blocks of n."""
    sorok = [[int(x) for x in re.findall(r"(\d+)▒", s.split(":", 1)[1])]
             for s in ut.read_text(encoding="utf-8").splitlines() if re.match(r"^\s+\d+: ", s)]
    tablak, i = [], 0
    while i < len(sorok):
        n = len(sorok[i])
        blokk = sorok[i:i + n]
        if len(blokk) == n and all(len(s) == n for s in blokk):
            tablak.append(np.array(blokk, dtype=np.int64))
            i += n
        else:
            i += 1
            while i < len(sorok) and len(sorok[i]) == n:
                i += 1
    return tablak


def permutacios_tabla(rng, n, t, keveres):
    O = np.zeros((n, n), dtype=np.int64)
    for _ in range(t):
        P = keveres(rng, n)
        O[P, np.arange(n)] += 1
    return O


def fair(rng, n):
    return rng.permutation(n)


def naiv(rng, n):
    # Swapping each place with any place: a well-known biased shuffle.
    P = np.arange(n)
    for i in range(n):
        j = rng.integers(n)
        P[i], P[j] = P[j], P[i]
    return P


esetek = []  # (name, table)
for nev in ["N4-K4.txt", "N5-K3.txt", "N8-K1.txt", "N9-K4.txt"]:
    for i, O in enumerate(atirat_tablai(ATIRATOK / nev)):
        esetek.append((f"{nev} tábla {i + 1}", O))
rng = np.random.default_rng(20261225)
for n in range(2, 11):
    for t in [3 * n, 10 * n, 2000]:
        esetek.append((f"egyenletes n={n} t={t}", permutacios_tabla(rng, n, t, fair)))
    esetek.append((f"naiv n={n}", permutacios_tabla(rng, n, 3000, naiv)))
for n in range(1, 11):
    esetek.append((f"üres n={n}", np.zeros((n, n), dtype=np.int64)))
    esetek.append((f"egyenletes pontosan n={n}", np.full((n, n), 7, dtype=np.int64)))
esetek.append(("kevés n=3 t=12", permutacios_tabla(rng, 3, 12, fair)))
esetek.append(("épp elég n=3 t=15", permutacios_tabla(rng, 3, 15, fair)))

# ---- the program's answers

bemenet = []
for _, O in esetek:
    n = O.shape[0]
    bemenet.append(f"tabla {n} {int(O[:, 0].sum())}")
    bemenet += [" ".join(str(c) for c in sor) for sor in O]
sorrend_esetek = []
for n in range(1, 11):
    nf = math.factorial(n)
    for t in [0, 1, nf // 2, nf, 2 * nf, 5 * nf]:
        for k in range(0, 9):
            sorrend_esetek.append((n, t, k))
            bemenet.append(f"sorrend {n} {t} {k}")
ki = subprocess.run([KIIR], input="\n".join(bemenet) + "\n", capture_output=True, text=True, check=True)
valaszok = ki.stdout.splitlines()
if len(valaszok) != len(esetek) + len(sorrend_esetek):
    sys.exit(f"{len(valaszok)} válasz jött {len(esetek) + len(sorrend_esetek)} kérésre")

for (nev, O), sor in zip(esetek, valaszok):
    r = sor.split()
    n = O.shape[0]
    stat, df, p, zmax = float(r[0]), int(r[1]), float(r[2]), float(r[3])
    zv, zh, keves, itelet = int(r[4]), int(r[5]), int(r[6]) == 1, int(r[7])
    z = np.array([float(x) for x in r[8:]]).reshape(n, n)
    o = proba(O)
    if not kozel(stat, o["stat"]):
        hiba(f"{nev}: statisztika {stat} != {o['stat']}")
    if df != o["df"]:
        hiba(f"{nev}: szabadságfok {df} != {o['df']}")
    # Far in the tail both sides keep their relative precision; compare there on a log scale.
    if not (kozel(p, o["p"], rel=1e-8) or (p > 0 and o["p"] > 0 and kozel(math.log(p), math.log(o["p"]), rel=1e-8))):
        hiba(f"{nev}: p {p!r} != {o['p']!r}")
    if keves != o["keves"]:
        hiba(f"{nev}: kevés adat {keves} != {o['keves']}")
    if itelet != sav(o["p"], o["keves"]):
        hiba(f"{nev}: ítélet {itelet} != {sav(o['p'], o['keves'])} (p = {o['p']})")
    if not np.allclose(z, o["z"], rtol=1e-9, atol=1e-12):
        hiba(f"{nev}: z értékek eltérnek")
    legnagyobb = float(np.abs(o["z"]).max()) if n else 0.0
    if not kozel(zmax, legnagyobb):
        hiba(f"{nev}: max |z| {zmax} != {legnagyobb}")
    if legnagyobb > 0 and not kozel(abs(o["z"][zv - 1, zh - 1]), legnagyobb):
        hiba(f"{nev}: a max |z| cellája ({zv}, {zh}) nem a legnagyobb")
    if legnagyobb == 0 and (zv, zh) != (0, 0):
        hiba(f"{nev}: nincs eltérés, mégis cella ({zv}, {zh})")

for (n, t, k), sor in zip(sorrend_esetek, valaszok[len(esetek):]):
    r = [float(x) for x in sor.split()]
    nf = math.factorial(n)
    lam = t / nf
    varhato = nf * (stats.poisson.pmf(k, lam) if lam > 0 else float(k == 0))
    if not kozel(r[0], varhato, rel=1e-9, absz=1e-9):
        hiba(f"sorrendek n={n} t={t} k={k}: {r[0]} != {varhato}")
    if not kozel(r[1], nf * math.exp(-lam), rel=1e-12):
        hiba(f"látatlan n={n} t={t}: {r[1]} != {nf * math.exp(-lam)}")

# The text program's own N = 9 tables, as the figures are quoted: fair once corrected, the
# first one "biased" at 5 % when read the plain way.
n9 = [proba(O) for nev, O in esetek if nev.startswith("N9-K4.txt")][:2]
vart = [(91.4, 81.2, 0.07), (80.8, 71.8, 0.24)]
for o, (x2, c, p) in zip(n9, vart):
    if (round(o["x2"], 1), round(o["stat"], 1), round(o["p"], 2)) != (x2, c, p):
        hiba(f"N = 9: X² {o['x2']:.1f}, javítva {o['stat']:.1f}, p {o['p']:.2f}; várt {x2}, {c}, {p}")
if stats.chi2.sf(n9[0]["x2"], 64) >= 0.05:
    hiba("N = 9, első tábla: a javítás nélküli olvasat itt nem ítélne torzítottnak")

for h in hibak:
    print(h)
print(f"{len(esetek)} tábla, {len(sorrend_esetek)} sorrend-eset, {len(hibak)} eltérés")
sys.exit(1 if hibak else 0)
