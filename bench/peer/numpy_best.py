#!/usr/bin/python3
"""The best numpy peer of the core's quiet run: 2*10! uniform permutations of 1..10 and their
value x position table, optionally with every order's count, vectorised and in chunks.

A trial is one integer r drawn uniformly from 0..10!-1 (Generator.integers, exact). Its
mixed-radix digits d_0..d_8 (d_i in 0..9-i) are a Fisher-Yates pass's draws, so r numbers
the permutations one to one. Two small tables unrank it: r = a*7! + b, the first three draws
(a, 720 rows) and the last six (b, 5040 rows) each give a rearrangement from the identity,
and the permutation is the first read through the second (one gather per chunk of 16,384
rows). The table is one bincount of value*10 + position. An order's count needs no rank: it
is the count of r, one bincount of all the r at the end.

Prints the wall time of each repetition and the fastest, and checks the table (every row and
column sums to the trials) and, with --orders, that the order counts sum to them too.
Exit status: 0 when right, 1 when not, 77 when this Python has no numpy.
"""

import argparse
import sys
import time

N = 10
TRIALS = 7_257_600  # 2 * 10!
ORDERS = 3_628_800  # 10!
CHUNK = 16_384

try:
    import numpy as np
except ImportError:
    print("numpy_best: this Python has no numpy (Debian: apt-get install python3-numpy)", file=sys.stderr)
    sys.exit(77)


def tables():
    """The rearrangements of the first three draws and of the last six, from the identity."""
    def build(first, last):
        ranges = [N - i for i in range(first, last)]
        count = int(np.prod(ranges))
        t = np.tile(np.arange(N, dtype=np.intp), (count, 1))
        rows = np.arange(count)
        rest = rows.copy()
        digits = []
        for n in reversed(ranges):  # the last draw least significant
            rest, d = np.divmod(rest, n)
            digits.append(d)
        digits.reverse()
        for i, d in zip(range(first, last), digits):
            j = i + d
            a = t[rows, j].copy()
            t[rows, j] = t[:, i]
            t[:, i] = a
        return t
    return build(0, 3), build(3, N - 1)


def run(rng, trials, orders, first, last):
    table = np.zeros(N * N, dtype=np.int64)
    codes = np.empty(trials, dtype=np.int64) if orders else None
    cells = np.arange(N, dtype=np.intp)
    for start in range(0, trials, CHUNK):
        k = min(CHUNK, trials - start)
        r = rng.integers(0, ORDERS, size=k, dtype=np.int64)
        if orders:
            codes[start:start + k] = r
        a, b = np.divmod(r, len(last))
        places = np.take_along_axis(first[a], last[b], axis=1)  # value - 1 at each position
        table += np.bincount((places * N + cells).ravel(), minlength=N * N)
    counts = np.bincount(codes, minlength=ORDERS) if orders else None
    return table.reshape(N, N), counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--trials", type=int, default=TRIALS)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--orders", action="store_true", help="count every order too")
    args = parser.parse_args()
    rng = np.random.default_rng(0)
    first, last = tables()
    times = []
    for _ in range(args.repeat):
        start = time.perf_counter()
        table, counts = run(rng, args.trials, args.orders, first, last)
        times.append(time.perf_counter() - start)
        print(f"seconds: {times[-1]:.6f}")
        if (table.sum(axis=0) != args.trials).any() or (table.sum(axis=1) != args.trials).any():
            print(f"numpy_best: the table is wrong:\n{table}", file=sys.stderr)
            return 1
        if args.orders and counts.sum() != args.trials:
            print("numpy_best: the order counts do not sum to the trials", file=sys.stderr)
            return 1
    print(f"every row and column sums to {args.trials}: ok")
    print(f"fastest seconds: {min(times):.6f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
