#!/usr/bin/env python3
"""Peak resident memory of zorvanto-text in piped use: a normal run beside one whose first
answer is a 100 MB line of digits, which must be refused in bounded memory.
   bench/text/sor-memoria.py path/to/zorvanto-text"""
import os
import subprocess
import sys
import time

program = sys.argv[1]
CHUNK = b"7" * (1 << 20)


def run(chunks):
    """Peak RSS (kB), wall seconds and exit status of one run fed the given chunks."""
    start = time.monotonic()
    proc = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        for c in chunks:
            proc.stdin.write(c)
        proc.stdin.close()
    except BrokenPipeError:
        pass
    _, status, usage = os.wait4(proc.pid, 0)
    return usage.ru_maxrss, time.monotonic() - start, os.waitstatus_to_exitcode(status)


normal = run([b"5\n2\nabc"])
huge = run([CHUNK] * 100 + [b"\n5\n2\nabc"])
for label, (rss, secs, code) in (("normal run, 5 and 2", normal), ("first line 100 MB of digits", huge)):
    print(f"{label:32} peak RSS {rss / 1024:7.1f} MB   {secs:6.2f} s   exit {code}")
print(f"100 MB line / normal: {huge[0] / normal[0]:.2f}x the memory")
if normal[2] != 0 or huge[2] != 0:
    sys.exit("error: a run did not finish with status 0")
