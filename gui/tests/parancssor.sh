#!/usr/bin/env bash
# The real zorvanto-gui's command line where there is no display at all: --help and
# --version answer with status 0, any other argument, a bad ZORVANTO_WORKERS or no display to
# open the window on is a one-line error with status 2, and Qt's own options reach Qt with
# their values.
#   parancssor.sh ZORVANTO-GUI VERSION
set -uo pipefail

program=$1
valtozat=$2
munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT
hibak=0
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$munka

# eset NAME STATUS STDOUT-REGEX STDERR-REGEX ARG...: the regexes must match the whole output.
eset() {
  local nev=$1 allapot=$2 ki=$3 hiba=$4
  shift 4
  local kapott=0
  timeout "${hatar:-20}" "$program" "$@" </dev/null >"$munka/ki" 2>"$munka/hiba" || kapott=$?
  local kiSzoveg hibaSzoveg
  kiSzoveg=$(cat "$munka/ki"; echo .) hibaSzoveg=$(cat "$munka/hiba"; echo .)
  kiSzoveg=${kiSzoveg%.} hibaSzoveg=${hibaSzoveg%.}
  if [[ ! $kapott =~ ^($allapot)$ || ! $kiSzoveg =~ ^$ki$ || ! $hibaSzoveg =~ ^$hiba$ ]]; then
    echo "FAILED $nev: status $kapott (expected $allapot)"
    echo "  stdout: $(head -c 300 "$munka/ki")"
    echo "  stderr: $(head -c 600 "$munka/hiba")"
    hibak=$((hibak + 1))
  else
    echo "ok $nev"
  fi
}

# In these regexes "." also matches a line end.
nl=$'\n'
barmi='.*'
sugo="Használat: zorvanto-gui \[kapcsolók\] \[Qt-kapcsolók\]$nl([^$nl]*$nl)+"
verzio="zorvanto-gui ${valtozat//./\\.}$nl"
ismeretlen() { echo "zorvanto-gui: ismeretlen argumentum: „$1” \(súgó: zorvanto-gui --help\)"; }

eset valtozat 0 "$verzio" '' --version
eset sugo 0 "$sugo" '' --help
eset qtKapcsolokMellett 0 "$verzio" '' -platform xcb -display :1 -style=Fusion -reverse --version
eset ismeretlen 2 '' "$(ismeretlen --verbose)$nl" --verbose
eset qtKapcsoloUtan 2 '' "$(ismeretlen extra)$nl" -platform offscreen extra
eset hianyzoErtek 2 '' "zorvanto-gui: a „-display” után hiányzik az érték \(súgó: zorvanto-gui --help\)$nl" -display
# A worker count that is none is refused before Qt is started, so it says so without a display.
for rossz in 0 257 abc; do
  ZORVANTO_WORKERS=$rossz eset "munkasok=$rossz" 2 '' \
    "zorvanto-gui: ZORVANTO_WORKERS értéke 1 és 256 közötti egész szám lehet, nem \"$rossz\"$nl"
done
ZORVANTO_WORKERS=3 eset munkasokJo 0 "$verzio" '' --version
# Without a display to open the window on: one line that says why, status 2. Qt gets its
# options with their values: the line names the display and the platform it was given.
nemNyilik="így az ablak nem nyílhat meg\.$nl"
eset argumentumNelkul 2 '' "zorvanto-gui: nincs kijelző: sem a DISPLAY, sem a WAYLAND_DISPLAY nincs beállítva, $nemNyilik"
DISPLAY=:98764 eset elerhetetlenKijelzo 2 '' "zorvanto-gui: a kijelző \(:98764\) nem érhető el, $nemNyilik"
eset qtKapjaADisplayt 2 '' "zorvanto-gui: a kijelző \(:98765\) nem érhető el, $nemNyilik" -display :98765
eset qtKapjaAPlatformot 2 '' \
  "zorvanto-gui: a Qt nem ismer \"nincs-ilyen\" nevű megjelenítőt, $nemNyilik" -platform nincs-ilyen
# Accepted Qt options start the window: still running when the time limit stops it.
hatar=3 eset ablakIndul 124 '' "$barmi" -platform offscreen -style=Fusion -reverse -qwindowtitle "Zorvanto próba"

exit $((hibak > 0))
