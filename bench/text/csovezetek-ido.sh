#!/usr/bin/env bash
# Wall time of zorvanto-text's largest piped run, printf '9\n5\nabc' | zorvanto-text >/dev/null,
# as the median of several runs. Use a release build:
#   bench/text/csovezetek-ido.sh build/release/text/zorvanto-text [runs]
set -euo pipefail
program=${1:?usage: $0 path/to/zorvanto-text [runs]}
runs=${2:-11}
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  printf '9\n5\nabc' | "$program" >/dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done
mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
median=${sorted[$((runs / 2))]}
printf 'printf '\''9\\n5\\nabc'\'' | zorvanto-text > /dev/null: median %d.%03d ms over %d runs (min %d.%03d ms)\n' \
  $((median / 1000)) $((median % 1000)) "$runs" $((sorted[0] / 1000)) $((sorted[0] % 1000))
