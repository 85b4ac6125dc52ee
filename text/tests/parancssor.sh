#!/usr/bin/env bash
# The real zorvanto-text's command line: --help and --version on standard output with status
# 0, any other argument a one-line error with status 2, and without arguments the usual run.
#   parancssor.sh ZORVANTO-TEXT VERSION
set -uo pipefail

program=$1
valtozat=$2
munka=$(mktemp -d)
trap 'rm -rf "$munka"' EXIT
hibak=0

# eset NAME STATUS STDOUT-REGEX STDERR-REGEX INPUT ARG...: one run, its stdin the INPUT text
# (or closed for "-"); the regexes must match the whole of each output.
eset() {
  local nev=$1 allapot=$2 ki=$3 hiba=$4 bemenet=$5
  shift 5
  local kapott=0
  if [[ $bemenet == - ]]; then
    timeout 60 "$program" "$@" <&- >"$munka/ki" 2>"$munka/hiba" || kapott=$?
  else
    printf '%b' "$bemenet" | timeout 60 "$program" "$@" >"$munka/ki" 2>"$munka/hiba" || kapott=$?
  fi
  local kiSzoveg hibaSzoveg
  kiSzoveg=$(cat "$munka/ki"; echo .) hibaSzoveg=$(cat "$munka/hiba"; echo .)
  kiSzoveg=${kiSzoveg%.} hibaSzoveg=${hibaSzoveg%.}
  if [[ $kapott != "$allapot" || ! $kiSzoveg =~ ^$ki$ || ! $hibaSzoveg =~ ^$hiba$ ]]; then
    echo "FAILED $nev: status $kapott (expected $allapot)"
    echo "  stdout: $(head -c 300 "$munka/ki")"
    echo "  stderr: $(head -c 300 "$munka/hiba")"
    hibak=$((hibak + 1))
  else
    echo "ok $nev"
  fi
}

nl=$'\n'
sugo="Használat: zorvanto-text \[--help \| --version\]$nl([^$nl]*$nl)+"
verzio="zorvanto-text ${valtozat//./\\.}$nl"
ismeretlen() { echo "zorvanto-text: ismeretlen argumentum: „$1” \(súgó: zorvanto-text --help\)"; }

eset valtozat 0 "$verzio" '' '' --version
eset sugo 0 "$sugo" '' '' --help
eset mindketto 0 "$sugo" '' '' --version --help
eset ismeretlen 2 '' "$(ismeretlen --verbose)$nl" '' --verbose
eset szam 2 '' "$(ismeretlen 5)$nl" '5\n2\nabc' 5
eset ervenyesMelletti 2 '' "$(ismeretlen x)$nl" '' --help x
# The answers read no input and need no terminal: stdin closed, TERM unknown.
eset zartBemenet 0 "$verzio" '' - --version
TERM=nincs-ilyen eset ismeretlenTerm 0 "$sugo" '' '' --help

# An answer that cannot be written is an error, not a silent success.
kapott=0
"$program" --version >/dev/full 2>"$munka/hiba" || kapott=$?
if [[ $kapott == 2 && $(cat "$munka/hiba") == "zorvanto-text: a szabványos kimenet nem írható" ]]; then
  echo "ok teliKimenet"
else
  echo "FAILED teliKimenet: status $kapott, stderr $(cat "$munka/hiba")"
  hibak=$((hibak + 1))
fi

# Without arguments nothing changes: the piped run gives its six snapshots and status 0.
kapott=0
printf '5\n2\nabc' | timeout 60 "$program" >"$munka/ki" 2>"$munka/hiba" || kapott=$?
lapok=$(grep -c $'^\f$' "$munka/ki")
if [[ $kapott == 0 && $lapok == 6 && ! -s $munka/hiba ]]; then
  echo "ok argumentumNelkul"
else
  echo "FAILED argumentumNelkul: status $kapott, $lapok snapshots, stderr $(head -c 300 "$munka/hiba")"
  hibak=$((hibak + 1))
fi

exit $((hibak > 0))
