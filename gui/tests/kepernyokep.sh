#!/usr/bin/env bash
# Starts the real zorvanto-gui on a private X server, grabs the screen as a PNG and checks
# what a user would see: the window's client area of 400 × 319 at (291, 155) and the grid
# in its place, with its silver lines 64 pixels apart across and 20 down.
#   kepernyokep.sh ZORVANTO-GUI [COPY.png]    (the second argument keeps the window's picture)
set -euo pipefail

program=$1
masolat=${2:-}
munka=$(mktemp -d)
xvfb_pid='' gui_pid=''
takarit() {
  [[ -n $gui_pid ]] && kill "$gui_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$munka"
}
trap takarit EXIT

hiba() { echo "kepernyokep: $*" >&2; exit 1; }

# Xvfb picks a free display itself and writes its number to fd 3; -br gives a black root,
# so the window stands out from it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -noreset 3>"$munka/kijelzo" 2>"$munka/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do [[ -s $munka/kijelzo ]] && break; sleep 0.1; done
[[ -s $munka/kijelzo ]] || hiba "Xvfb did not start: $(cat "$munka/xvfb.log")"
export DISPLAY=:$(tr -d '\n' <"$munka/kijelzo")
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$munka
# Under AddressSanitizer: libxkbcommon-x11 hands strndup a keymap name that is not
# NUL-terminated within its length, which strict string checks report; our code is not
# involved, so they are off for this one program.
[[ -n ${ASAN_OPTIONS:-} ]] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"

"$program" 2>"$munka/gui.log" &
gui_pid=$!

# Wait until the window is on the screen and its picture has settled.
elozo=''
kesz=''
for _ in $(seq 300); do
  kill -0 "$gui_pid" 2>/dev/null || hiba "zorvanto-gui ended early: $(cat "$munka/gui.log")"
  import -window root "$munka/kepernyo.png" 2>/dev/null || { sleep 0.1; continue; }
  terulet=$(convert "$munka/kepernyo.png" -trim -format '%wx%h%O' info: 2>/dev/null || true)
  if [[ $terulet == "$elozo" && $terulet != 1x1* ]] &&
     compare -metric AE "$munka/kepernyo.png" "$munka/elozo.png" null: 2>/dev/null; then
    kesz=1
    break
  fi
  elozo=$terulet
  cp "$munka/kepernyo.png" "$munka/elozo.png"
  sleep 0.2
done
[[ -n $kesz ]] || hiba "the window never settled on the screen"

[[ $terulet == "400x319+291+155" ]] || hiba "window at $terulet, expected 400x319+291+155"
convert "$munka/kepernyo.png" -crop 400x319+291+155 +repage "$munka/ablak.png"
[[ $(identify -format '%wx%h' "$munka/ablak.png") == 400x319 ]] || hiba "window picture has the wrong size"
[[ -n $masolat ]] && cp "$munka/ablak.png" "$masolat"

keppont() { convert "$munka/ablak.png" -format "%[pixel:p{$1,$2}]" info:; }
hatter=$(keppont 100 160)
# The grid's frame starts at x = 120 and y = 48; the window's background lies just outside.
[[ $(keppont 119 150) == "$hatter" ]] || hiba "something left of the grid at x = 119"
[[ $(keppont 120 150) != "$hatter" ]] || hiba "no grid frame at x = 120"
[[ $(keppont 200 47) == "$hatter" ]] || hiba "something above the grid at y = 47"
[[ $(keppont 200 48) != "$hatter" ]] || hiba "no grid frame at y = 48"
[[ $(keppont 375 200) != "$hatter" ]] || hiba "no grid frame at x = 375"
[[ $(keppont 376 200) == "$hatter" ]] || hiba "the grid reaches past x = 375"

# Silver lines: right of each 64-pixel data column after the 24-pixel header column, and
# below each 20-pixel row after the header row, inside the 1-pixel frame.
ezust='srgb(192,192,192)'
for x in 208 272 336; do
  [[ $(keppont "$x" 100) == "$ezust" ]] || hiba "no silver column line at x = $x"
done
for y in $(seq 88 20 248); do
  [[ $(keppont 200 "$y") == "$ezust" ]] || hiba "no silver row line at y = $y"
done
[[ $(keppont 200 98) == 'srgb(255,255,255)' ]] || hiba "data cells not on the window colour"
echo "kepernyokep: window 400x319 at (291, 155), grid in place"
