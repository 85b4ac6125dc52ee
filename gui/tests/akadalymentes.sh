#!/usr/bin/env bash
# Runs akadalymentes.py on a private X server inside a D-Bus session of its own, with the
# accessibility bus started first so that the program finds it when it starts.
#   akadalymentes.sh ZORVANTO-GUI
set -euo pipefail

program=$1
ide=$(cd "$(dirname "$0")" && pwd)
munka=$(mktemp -d)
xvfb_pid=''
takarit() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$munka"
}
trap takarit EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$munka/kijelzo" 2>"$munka/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do [[ -s $munka/kijelzo ]] && break; sleep 0.1; done
[[ -s $munka/kijelzo ]] || { echo "akadalymentes: Xvfb did not start: $(cat "$munka/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$(tr -d '\n' <"$munka/kijelzo")
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$munka
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a keymap name that is not
# NUL-terminated within its length, which strict string checks report; our code is not
# involved.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"

# Debian's python3, which has python3-pyatspi, whatever python3 comes first on PATH.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 1
  /usr/bin/python3 "$1" "$2" "$3"
  kod=$?
  kill $launcher 2>/dev/null
  exit $kod' _ "$ide/akadalymentes.py" "$program" "$munka" 2> >(grep -v "dbus-daemon" >&2)
