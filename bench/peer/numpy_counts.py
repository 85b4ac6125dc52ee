#!/usr/bin/python3
"""The numpy peer of the core's trial loop: 2*10! random permutations of 1..10 and their
value x position count table, done the way a numpy user would, vectorised.

The whole job is one uint8 array of trials x 10 (72.6 MB for 7,257,600 trials), shuffled
row by row in place with Generator.permuted and counted with one bincount per position.
That fits comfortably in memory, so it is not split into chunks; the peak resident size is
printed so that stays visible.

Prints the CPU time of each repetition and the fastest, the figure the core's benchmarks
also report (other work on a shared machine only ever adds time), and checks the table: every row and
every column must sum to the number of trials, and every cell must lie within six standard
deviations of trials/10, which an unshuffled array (all counts on the diagonal) fails.
Exit status: 0 when the table is right, 1 when it is not, 77 when this Python has no numpy.
"""

import argparse
import resource
import sys
import time

N = 10
TRIALS = 7_257_600  # 2 * 10!

try:
    import numpy as np
except ImportError:
    print("numpy_counts: this Python has no numpy (Debian: apt-get install python3-numpy)", file=sys.stderr)
    sys.exit(77)


def counts(rng, trials):
    """The N x N table: row v-1 counts value v, column p counts position p+1."""
    perms = np.tile(np.arange(1, N + 1, dtype=np.uint8), (trials, 1))
    rng.permuted(perms, axis=1, out=perms)
    return np.stack([np.bincount(perms[:, p], minlength=N + 1)[1:] for p in range(N)], axis=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--trials", type=int, default=TRIALS, help="permutations per repetition")
    parser.add_argument("--repeat", type=int, default=5, help="repetitions; the fastest is reported")
    args = parser.parse_args()

    rng = np.random.default_rng(0)
    times = []
    for _ in range(args.repeat):
        start = time.process_time()
        table = counts(rng, args.trials)
        times.append(time.process_time() - start)

        rows, cols = table.sum(axis=1), table.sum(axis=0)
        if table.shape != (N, N) or (rows != args.trials).any() or (cols != args.trials).any():
            print(f"numpy_counts: the table is wrong; row sums {rows.tolist()}, column sums {cols.tolist()}",
                  file=sys.stderr)
            return 1
        expected = args.trials / N
        spread = 6 * (args.trials * (1 / N) * (1 - 1 / N)) ** 0.5 + 1
        if (abs(table - expected) > spread).any():
            print(f"numpy_counts: a count is more than {spread:.0f} from {expected:.0f}:\n{table}", file=sys.stderr)
            return 1

    peak_mb = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(f"numpy {np.__version__}: {args.trials} permutations of 1..{N}, Generator.permuted on one "
          f"{args.trials} x {N} uint8 array, bincount per position; peak resident {peak_mb:.0f} MB")
    print("runs (CPU time): " + ", ".join(f"{t:.3f} s" for t in times))
    print(f"every row and column sums to {args.trials}: ok")
    print(f"every cell within {spread:.0f} of {expected:.0f}: ok")
    print(f"fastest seconds: {min(times):.6f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
