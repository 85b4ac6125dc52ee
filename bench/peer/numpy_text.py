#!/usr/bin/python3
"""The numpy peer of a whole zorvanto-text run: the same three experiments for N = 9, K = 4
(2*9! permutations by two methods, then 2*9! K-element combinations chosen in order) and
their value x position tables, done the way a numpy user would, as one process from start
to end, so that its wall time compares with a piped zorvanto-text run.

Both permutation methods give uniform permutations, so each is Generator.permuted on a
trials x N array; a combination keeps the K smallest of N random keys in their order.
Checks every table's column sums. Exit status: 0 when right, 1 when not, 77 without numpy.
"""

import sys

N, K = 9, 4
TRIALS = 725_760  # 2 * 9!

try:
    import numpy as np
except ImportError:
    print("numpy_text: this Python has no numpy (Debian: apt-get install python3-numpy)", file=sys.stderr)
    sys.exit(77)


def table(values, columns):
    """Row v-1 counts value v, column p counts position p+1."""
    return np.stack([np.bincount(values[:, p], minlength=N + 1)[1:] for p in range(columns)], axis=1)


def main():
    rng = np.random.default_rng(0)
    tables = []
    for _ in range(2):
        perms = np.tile(np.arange(1, N + 1, dtype=np.uint8), (TRIALS, 1))
        rng.permuted(perms, axis=1, out=perms)
        tables.append(table(perms, N))
    chosen = np.sort(np.argpartition(rng.random((TRIALS, N)), K - 1, axis=1)[:, :K], axis=1) + 1
    tables.append(table(chosen, K))
    for t in tables:
        if (t.sum(axis=0) != TRIALS).any():
            print(f"numpy_text: a column does not sum to {TRIALS}:\n{t}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
