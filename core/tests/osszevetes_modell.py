#!/usr/bin/python3
"""An independent model of the comparison runs, written from their draw rules.

MT19937 is numpy's bit generator with the standard seeding (init_genrand), checked here
against the C++ standard's own figure and against std::mt19937's first outputs for every
seed as the program's side prints them. For each N asked for, the eight runs are simulated
and compared with what the program gives, cell for cell; at N = 6 and 7 the lesson of the
page is checked on the model's own statistics (scipy's chi-square):
  - the naive swap from 1..N is judged not uniform (p < 0.001),
  - the naive swap chained is not (p >= 0.01),
  - the rotation draws exactly N distinct orders in both modes.
What the documented seeds 1..8 give (the model's figures; corrected X^2 on (N-1)^2):
  N = 6: naive from 1..N X^2 = 114.854, p = 1.77e-13; naive chained 21.125, p = 0.686;
         rotation 6 orders of 720 in both modes (p = 0.149 chained, 0.051 from 1..N);
  N = 7: naive from 1..N X^2 = 729.1, p = 4.98e-130; naive chained 20.075, p = 0.985;
         rotation 7 orders of 5040 in both modes.

usage: osszevetes_modell.py PROGRAM N...      PROGRAM prints the runs (osszevetes_kiir)
       osszevetes_modell.py --tabla N...      prints the model's figures only
Exit status 0 when everything agrees, 1 otherwise, 77 without numpy or scipy.
"""
import subprocess
import sys

try:
    import numpy as np
    from scipy.stats import chi2
except ImportError as e:
    print(f"skipped: {e}")
    sys.exit(77)

# The eight runs: (method, mode, seed), in the order of the page and the report.
RUNS = [("MinKiv", "lancolt", 1), ("MinKiv", "identitasbol", 2),
        ("Beszur", "lancolt", 3), ("Beszur", "identitasbol", 4),
        ("Naiv", "lancolt", 5), ("Naiv", "identitasbol", 6),
        ("Forgatas", "lancolt", 7), ("Forgatas", "identitasbol", 8)]


def mt19937_outputs(seed, count):
    bg = np.random.MT19937()
    bg._legacy_seeding(seed)  # init_genrand(seed), as std::mt19937(seed)
    return bg.random_raw(count).astype(np.uint64)


def draws_per_trial(method, n):
    return {"MinKiv": n - 1, "Beszur": n - 1, "Naiv": n, "Forgatas": 1}[method]


def factorial(n):
    f = 1
    for i in range(2, n + 1):
        f *= i
    return f


def simulate(method, mode, seed, n):
    """Table [value][position] (1-based), last permutation, distinct orders."""
    t = 2 * factorial(n)
    outputs = mt19937_outputs(seed, t * draws_per_trial(method, n) + 1)
    draws = iter(outputs.tolist())

    def veletlen(m):
        return (next(draws) * m) >> 32

    table = [[0] * (n + 1) for _ in range(n + 1)]
    seen = set()
    p = list(range(n + 1))  # p[0] unused
    for _ in range(t):
        if mode == "identitasbol":
            p = list(range(n + 1))
        if method == "MinKiv":
            for i in range(1, n):
                j = veletlen(n - i + 1) + i
                p[i], p[j] = p[j], p[i]
        elif method == "Beszur":
            for i in range(2, n + 1):
                k = veletlen(i) + 1
                v = p[i]
                del p[i]
                p.insert(k, v)
        elif method == "Naiv":
            for i in range(1, n + 1):
                j = veletlen(n) + 1
                p[i], p[j] = p[j], p[i]
        else:
            k = veletlen(n)
            p = [0] + [p[((i - 1 + k) % n) + 1] for i in range(1, n + 1)]
        for pos in range(1, n + 1):
            table[p[pos]][pos] += 1
        seen.add(tuple(p[1:]))
    return table, p[1:], len(seen), t


def statistics(table, n, t):
    """Pearson's X^2 times (n-1)/n against chi-square with (n-1)^2 degrees of freedom."""
    e = t / n
    x2 = sum((table[v][p] - e) ** 2 / e for v in range(1, n + 1) for p in range(1, n + 1))
    stat = x2 * (n - 1) / n
    df = (n - 1) ** 2
    return stat, df, (chi2.sf(stat, df) if df > 0 else 1.0)


def check_generator(program_lines):
    """numpy's MT19937 against the standard's figure and the program's std::mt19937."""
    ok = True
    if int(mt19937_outputs(5489, 10000)[-1]) != 4123659995:
        print("FAIL: numpy's MT19937 with seed 5489 does not give 4123659995 as its 10000th output")
        ok = False
    for line in program_lines:
        if not line.startswith("mt19937 "):
            continue
        words = line.split()
        seed, first = int(words[1]), [int(w) for w in words[2:]]
        ours = [int(x) for x in mt19937_outputs(seed, len(first))]
        if ours != first:
            print(f"FAIL: seed {seed}: std::mt19937 gives {first}, numpy {ours}")
            ok = False
    return ok


def parse_program(lines):
    """{(n, method, mode, seed): (t, seen, last, table)} from the program's lines."""
    runs = {}
    for line in lines:
        if not line.startswith("futas "):
            continue
        head, last, table = line.split("|")
        _, method, mode, seed, n, t, seen = head.split()
        n = int(n)
        cells = [int(c) for c in table.split()]
        grid = [[0] * (n + 1)] + [[0] + cells[(v - 1) * n:v * n] for v in range(1, n + 1)]
        runs[(n, method, mode, int(seed))] = (int(t), int(seen), [int(x) for x in last.split()], grid)
    return runs


def lesson(n, figures):
    ok = True
    naive_chained = figures[("Naiv", "lancolt")]
    naive_fresh = figures[("Naiv", "identitasbol")]
    if not naive_fresh["p"] < 0.001:
        print(f"FAIL: N = {n}: the naive swap from 1..N has p = {naive_fresh['p']:.6g}, not below 0.001")
        ok = False
    if not naive_chained["p"] >= 0.01:
        print(f"FAIL: N = {n}: the naive swap chained has p = {naive_chained['p']:.6g}, below 0.01")
        ok = False
    for mode in ("lancolt", "identitasbol"):
        seen = figures[("Forgatas", mode)]["seen"]
        if seen != n:
            print(f"FAIL: N = {n}: the rotation ({mode}) drew {seen} distinct orders, not {n}")
            ok = False
    return ok


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    only_table = argv[1] == "--tabla"
    ns = [int(a) for a in argv[2:]]
    ok = True
    program = {}
    if not only_table:
        out = subprocess.run([argv[1]] + [str(n) for n in ns], check=True, capture_output=True, text=True).stdout
        lines = out.splitlines()
        ok &= check_generator(lines)
        program = parse_program(lines)
    for n in ns:
        figures = {}
        for method, mode, seed in RUNS:
            table, last, seen, t = simulate(method, mode, seed, n)
            stat, df, p = statistics(table, n, t)
            figures[(method, mode)] = {"p": p, "seen": seen}
            print(f"model: {method} {mode} {seed} {n} {t} {stat:.6g} {df} {p:.6g} {seen}")
            if only_table:
                continue
            got = program.get((n, method, mode, seed))
            if got is None:
                print(f"FAIL: the program gave no run {method} {mode} seed {seed} for N = {n}")
                ok = False
                continue
            want = (t, seen, last, table)
            for name, a, b in zip(("trials", "distinct orders", "last permutation", "table"), got, want):
                if a != b:
                    print(f"FAIL: N = {n}, {method} {mode}: {name}: program {a}, model {b}")
                    ok = False
        if n in (6, 7):
            ok &= lesson(n, figures)
    print("agrees" if ok else "DISAGREES")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
