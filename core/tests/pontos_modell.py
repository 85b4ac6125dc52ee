#!/usr/bin/python3
"""An independent model of the exact distributions, by brute force with exact fractions.

For each method and N asked for (up to 6 by default), every sequence of draws is written out
with itertools.product over the bounds the method's rules name (MinKiv: N, N-1, ..., 2;
Beszur: 2, 3, ..., N; Naiv: N each of N times; Forgatas: N once), the rule applied to
1..N on a Python list, and each order's probability and each value x position cell kept as
fractions.Fraction. The program's counts over its number of sequences must equal them
exactly, order by order in lexicographic order (itertools.permutations of a sorted list),
cell by cell. For the naive swap, the program's one-card walk must equal the model's table.

usage: pontos_modell.py PROGRAM N...      PROGRAM prints the distributions (pontos_kiir)
Exit status 0 when everything agrees, 1 otherwise.
"""
import itertools
import subprocess
import sys
from fractions import Fraction


def bounds(method, n):
    return {"MinKiv": [n - i + 1 for i in range(1, n)],
            "Beszur": list(range(2, n + 1)),
            "Naiv": [n] * n,
            "Forgatas": [n]}[method]


def shuffle(method, n, draws):
    p = [None] + list(range(1, n + 1))
    if method == "MinKiv":
        for i, d in zip(range(1, n), draws):
            j = d + i
            p[i], p[j] = p[j], p[i]
    elif method == "Beszur":
        for i, d in zip(range(2, n + 1), draws):
            v = p.pop(i)
            p.insert(d + 1, v)
    elif method == "Naiv":
        for i, d in zip(range(1, n + 1), draws):
            p[i], p[d + 1] = p[d + 1], p[i]
    else:
        k = draws[0]
        p = [None] + [p[(i - 1 + k) % n + 1] for i in range(1, n + 1)]
    return tuple(p[1:])


def model(method, n):
    """{order: probability}, {(value, position): probability}"""
    sequences = list(itertools.product(*[range(b) for b in bounds(method, n)]))
    share = Fraction(1, len(sequences))
    orders = {q: Fraction(0) for q in itertools.permutations(range(1, n + 1))}
    table = {(v, p): Fraction(0) for v in range(1, n + 1) for p in range(1, n + 1)}
    for s in sequences:
        q = shuffle(method, n, s)
        orders[q] += share
        for pos, v in enumerate(q, start=1):
            table[(v, pos)] += share
    return orders, table


def main():
    program, ns = sys.argv[1], [int(a) for a in sys.argv[2:]]
    out = subprocess.run([program, *map(str, ns)], capture_output=True, text=True, check=True).stdout
    faults = 0
    lines = out.splitlines()
    for n in ns:
        tables = {}
        for method in ["MinKiv", "Beszur", "Naiv", "Forgatas"]:
            head = f"pontos {method} {n} "
            line = next(s for s in lines if s.startswith(head))
            fields = line.split("|")
            total = int(fields[0].split()[3])
            counts = [int(x) for x in fields[1].split()]
            cells = [int(x) for x in fields[2].split()]
            orders, table = model(method, n)
            tables[method] = table
            want_orders = [orders[q] for q in sorted(orders)]
            got_orders = [Fraction(c, total) for c in counts]
            if got_orders != want_orders:
                faults += 1
                print(f"{method} N={n}: orders {counts}/{total}, model {want_orders}")
            got_cells = [Fraction(c, total) for c in cells]
            want_cells = [table[(v, p)] for v in range(1, n + 1) for p in range(1, n + 1)]
            if got_cells != want_cells:
                faults += 1
                print(f"{method} N={n}: table {cells}/{total}, model {want_cells}")
        markov = next(s for s in lines if s.startswith(f"markov {n} ")).split("|")[1].split()
        got = [Fraction(int(c), n ** n) for c in markov]
        want = [tables["Naiv"][(v, p)] for v in range(1, n + 1) for p in range(1, n + 1)]
        if got != want:
            faults += 1
            print(f"markov N={n}: {got}, model {want}")
        print(f"N = {n}: {'agrees' if not faults else 'differs'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
