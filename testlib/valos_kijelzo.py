"""What the real-window harnesses share: a private Xvfb on a display it picks itself, openbox
on it when asked, the environment a program there needs, xdotool, the programs started there
(all ended with it), a wait with a hang guard, and the accessible tree AT-SPI gives of a
running program. A wait gives up at once when a program started here has ended meanwhile, and
says how it ended and what it wrote on its standard error.

A harness imports it from here, whatever its own folder:
    sys.path.insert(0, <this folder>); import valos_kijelzo
"""
import os
import pathlib
import signal
import subprocess
import time

# A supervisor that ignores SIGCHLD hands that on across exec; the kernel then reaps our
# children itself, and subprocess reads their lost status as 0: a crash would pass.
signal.signal(signal.SIGCHLD, signal.SIG_DFL)


class Hiba(Exception):
    """A check that failed; the harness reports it and ends with status 1."""


# The programs whose end would make a wait pointless: Popen -> the file of its standard error.
_figyelt = {}
# What a wait that ran into its hang guard adds to its report: each display's own account.
_nyomok = []


def figyel(p, naplo):
    """From now on every wait gives up as soon as p ends, with its status and naplo's end."""
    p.naplo = pathlib.Path(naplo)
    _figyelt[p] = p.naplo


def elenged(p):
    """p may end now (it was asked to): waits no longer look at it."""
    _figyelt.pop(p, None)


def hibakimenet(p, db=4000):
    """The last db characters p wrote on its standard error, if it was started with figyel."""
    naplo = getattr(p, "naplo", None)
    try:
        return pathlib.Path(naplo).read_text(errors="replace")[-db:] if naplo else ""
    except FileNotFoundError:
        return ""


def vegallapot(kod):
    """An exit status as a shell prints it, with the signal's name when one ended it."""
    if kod is not None and kod < 0:
        try:
            return f"{128 - kod} ({signal.Signals(-kod).name})"
        except ValueError:
            return str(128 - kod)
    return str(kod)


def _halott():
    for p in list(_figyelt):
        if p.poll() is not None:
            argv = p.args if isinstance(p.args, (list, tuple)) else [p.args]
            naplo = hibakimenet(p)
            elenged(p)
            return (f"{os.path.basename(str(argv[0]))} ended with status {vegallapot(p.returncode)}; "
                    f"its standard error:\n{naplo or '(empty)'}")
    return None


def var(feltetel, mit, ido=120, lepes=0.05):
    """feltetel()'s first true value, asked every lepes seconds; Hiba after ido seconds (a
    hang guard: nothing is timed), or at once when a watched program has ended."""
    vege = time.monotonic() + ido
    while time.monotonic() < vege:
        halott = _halott()
        if halott:
            raise Hiba(f"while waiting for {mit}: {halott}")
        ertek = feltetel()
        if ertek:
            return ertek
        time.sleep(lepes)
    raise Hiba(f"waited {ido} s in vain: {mit}" + "".join(n() for n in _nyomok))


class Kijelzo:
    """Xvfb (-displayfd: it takes a free display and names it), openbox on it if ablakkezelo;
    env is the environment for programs on that display. vege() ends what was started."""

    def __init__(self, munka, meret="1280x1024", ablakkezelo=True, env=None):
        self.munka = pathlib.Path(munka)
        self.ablakkezelo = None
        self.inditottak = []
        olvas, ir = os.pipe()
        # An X server resets when its last client leaves and shuts out the clients that come
        # meanwhile: without -noreset one of our own checks, ending, could shut out the next.
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(ir), "-screen", "0", f"{meret}x24", "-nolisten",
                                      "tcp", "-noreset"], pass_fds=[ir], stderr=subprocess.DEVNULL)
        os.close(ir)
        try:
            szam = b""
            while not szam.endswith(b"\n"):
                c = os.read(olvas, 1)
                if not c:
                    raise Hiba("Xvfb gave no display number")
                szam += c
            self.nev = ":" + szam.decode().strip()
            self.env = dict(os.environ, DISPLAY=self.nev, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(self.munka),
                            **(env or {}))
            self.env.pop("WAYLAND_DISPLAY", None)
            if self.env.get("ASAN_OPTIONS"):
                # libxkbcommon-x11 hands strndup a keymap name not NUL-terminated within its length.
                self.env["ASAN_OPTIONS"] += ":strict_string_checks=0"
            if ablakkezelo:
                self.ablakkezelo = self._ablakkezelo()
            _nyomok.append(self.nyomok)
        except BaseException:
            self.vege()
            raise
        finally:
            os.close(olvas)

    def _ablakkezelo(self):
        # openbox is up once it offers _NET_ACTIVE_WINDOW, which xdotool asks for. On a loaded
        # machine it now and then does not come up at all; another one is started then.
        naplo = self.munka / "openbox.log"
        for _ in range(3):
            with open(naplo, "ab") as hova:
                wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                      stderr=hova)

            def kesz():
                if wm.poll() is not None:
                    raise Hiba(f"openbox ended with {wm.returncode}")
                k = subprocess.run(["xdotool", "getactivewindow"], env=self.env, capture_output=True, text=True,
                                   timeout=60)
                return "claims not to support" not in k.stderr

            try:
                var(kesz, "openbox", 30)
                return wm
            except Hiba:
                wm.kill()
                wm.wait()
        raise Hiba("openbox did not come up: " + naplo.read_text(errors="replace")[-1000:])

    def indit(self, argv, **popen):
        """A program on this display (env= as given, else self.env), ended by vege(). Unless
        stderr= is given, its standard error goes to a file of its own (a pipe nobody reads
        would stop it once full) and every wait watches it (figyel); hibakimenet(p) reads it,
        megvar(p) waits for an end that is meant."""
        popen.setdefault("env", self.env)
        naplo = None
        if "stderr" not in popen:
            naplo = self.munka / f"{os.path.basename(argv[0])}-{len(self.inditottak)}.stderr"
            with open(naplo, "wb") as hova:
                p = subprocess.Popen(argv, stderr=hova, **popen)
            figyel(p, naplo)
        else:
            p = subprocess.Popen(argv, **popen)
        self.inditottak.append(p)
        return p

    def megvar(self, p, ido=120):
        """p's exit status once it has ended, as it was asked to; Hiba after ido seconds."""
        elenged(p)
        try:
            return p.wait(ido)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            raise Hiba(f"{os.path.basename(str(p.args[0]))} did not end in {ido} s: {hibakimenet(p)}")

    def xdo(self, *args):
        """xdotool's output, or None when it failed."""
        k = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=60)
        return k.stdout if k.returncode == 0 else None

    def xdotool(self, *args):
        """xdotool's output; subprocess.CalledProcessError when it failed."""
        return subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True, text=True,
                              timeout=60).stdout

    def nyomok(self):
        """What the X server shows (every window, mapped or not, and where), whether the window
        manager still runs, and what the programs started here still do."""
        try:
            fa = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env, capture_output=True, text=True,
                                timeout=60).stdout
        except (OSError, subprocess.SubprocessError) as h:
            fa = f"(xwininfo: {h})"
        wm = "none" if self.ablakkezelo is None else (
            "running" if self.ablakkezelo.poll() is None else f"ENDED with {vegallapot(self.ablakkezelo.returncode)}")
        futok = ", ".join(f"{os.path.basename(str(p.args[0]))} {'running' if p.poll() is None else vegallapot(p.returncode)}"
                          for p in self.inditottak)
        return f"\non {self.nev}: window manager {wm}; started here: {futok or 'nothing'}\nthe window tree:\n{fa}"

    def vege(self):
        if self.nyomok in _nyomok:
            _nyomok.remove(self.nyomok)
        for p in self.inditottak:
            elenged(p)
            if p.poll() is None:
                p.kill()
                p.wait()
        for p in (self.ablakkezelo, self.xvfb):
            if p is None:
                continue
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def alkalmazas(nev_eleje):
    """The accessible object of the first program on the AT-SPI bus whose name begins so."""
    import pyatspi
    asztal = pyatspi.Registry.getDesktop(0)
    for i in range(asztal.childCount):
        app = asztal.getChildAtIndex(i)
        if app is not None and (app.name or "").startswith(nev_eleje):
            return app
    return None


def akadalyfa(nev_eleje):
    """The running program's accessible tree as (role, name, description) triples, or None."""
    app = alkalmazas(nev_eleje)
    if app is None:
        return None
    elemek = []

    def bejar(elem, melyseg=0):
        if elem is None or melyseg > 40:
            return
        elemek.append((elem.getRoleName(), elem.name or "", elem.description or ""))
        for j in range(min(elem.childCount, 500)):
            bejar(elem.getChildAtIndex(j), melyseg + 1)

    bejar(app)
    return elemek
