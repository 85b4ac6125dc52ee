#!/usr/bin/env python3
"""A slow link between a terminal and a program, as ssh over a long line gives it.

    lassu_vonal.py BYTES_PER_S GAP_MS -- COMMAND...

COMMAND runs on a pseudo-terminal of its own (its controlling terminal, the size of ours);
what it writes comes to our terminal at once, and what is typed on ours reaches it in bursts,
one every GAP_MS milliseconds, each as much as BYTES_PER_S allows for that time, the first
GAP_MS after the bytes came. So a long paste is still arriving, with gaps, well after its
first keys. Ends with COMMAND's exit status.
"""
import collections
import fcntl
import os
import pty
import select
import signal
import sys
import termios
import time
import tty


def meret_atvitele(master):
    meret = fcntl.ioctl(sys.stdin.fileno(), termios.TIOCGWINSZ, b"\0" * 8)
    fcntl.ioctl(master, termios.TIOCSWINSZ, meret)


def main():
    sebesseg = int(sys.argv[1])
    kihagyas = int(sys.argv[2]) / 1000.0
    parancs = sys.argv[sys.argv.index("--") + 1:]
    pid, master = pty.fork()
    if pid == 0:
        os.execvp(parancs[0], parancs)
    meret_atvitele(master)
    os.set_blocking(master, False)
    signal.signal(signal.SIGWINCH, lambda *_: meret_atvitele(master))
    be = sys.stdin.fileno()
    regi = termios.tcgetattr(be)
    tty.setraw(be)
    varakozo = collections.deque()  # (when it may go, bytes)
    adag = max(1, int(sebesseg * kihagyas))
    kovetkezo = time.monotonic() + kihagyas
    try:
        while True:
            most = time.monotonic()
            varas = max(0.0, kovetkezo - most) if varakozo else None
            try:
                kesz, _, _ = select.select([be, master], [], [], varas)
            except InterruptedError:
                continue
            if master in kesz:
                try:
                    adat = os.read(master, 65536)
                except BlockingIOError:
                    continue
                except OSError:
                    adat = b""
                if not adat:
                    break
                while adat:
                    adat = adat[os.write(sys.stdout.fileno(), adat):]
            if be in kesz:
                adat = os.read(be, 65536)
                if adat:
                    if not varakozo:
                        kovetkezo = max(kovetkezo, time.monotonic() + kihagyas)
                    varakozo.append((time.monotonic() + kihagyas, adat))
            most = time.monotonic()
            if varakozo and most >= kovetkezo:
                maradt = adag
                while varakozo and maradt > 0 and varakozo[0][0] <= most:
                    mikor, adat = varakozo.popleft()
                    try:
                        irt = os.write(master, adat[:maradt])
                    except BlockingIOError:
                        irt = 0  # the program's input queue is full: the rest waits
                    if irt < len(adat):
                        varakozo.appendleft((mikor, adat[irt:]))
                    if irt < min(maradt, len(adat)):
                        break
                    maradt -= irt
                kovetkezo = most + kihagyas
    finally:
        termios.tcsetattr(be, termios.TCSAFLUSH, regi)
    _, allapot = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(allapot))


if __name__ == "__main__":
    main()
