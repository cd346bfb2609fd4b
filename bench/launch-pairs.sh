#!/usr/bin/env bash
# Launches several builds of the game (or LÖVE's one-frame program, named `love`) one after the
# other, in a window on a virtual display, the order reversed every round, and prints per build
# the median and range of the first frame (the --stats report's firstFrameMs), exec to exit and
# the peak memory: the before / after of a change to the start-up, taken seconds apart.
#
#   bench/launch-pairs.sh [--rounds N] [--cores all|2] [--scene NAME] BINARY|love ...
#
# For example, main's optimised build against this one, pinned to two cores:
#   bench/launch-pairs.sh --rounds 8 --cores 2 ../base/build/release/bin/dressup build/release/bin/dressup
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
rounds=8
cores=all
scene=""
usage() { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --scene) scene=$2; shift 2 ;;
    -h|--help) usage 0 ;;
    -*) echo "launch-pairs: unknown option $1" >&2; usage 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || usage 2
case "$cores" in all|2) ;; *) echo "launch-pairs: --cores is all or 2" >&2; exit 2 ;; esac
if [ ! -x /usr/bin/time ]; then echo "launch-pairs: GNU time is missing (scripts/setup.sh --peers)" >&2; exit 1; fi

if [ -z "${DRESSUP_PAIRS_DISPLAY:-}" ]; then
  export DRESSUP_PAIRS_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" --rounds "$rounds" --cores "$cores" ${scene:+--scene "$scene"} "$@"
fi
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
peers=""
for candidate in "${PEER_BENCH:-}" "$root/../shared/peer-bench" "$root/../../shared/peer-bench"; do
  if [ -n "$candidate" ] && [ -f "$candidate/love-first/main.lua" ]; then peers=$(cd "$candidate" && pwd); break; fi
done

work=$(mktemp -d /tmp/dressup-pairs-XXXXXX)
trap 'rm -rf "$work"' EXIT
results="$work/results.tsv"
: >"$results"

launch() { # round binary
  local cmd pin=() t0 t1 first=NA
  if [ "$2" = love ]; then
    [ -n "$peers" ] || { echo "launch-pairs: the peers' folder is missing" >&2; exit 1; }
    cmd=(love "$peers/love-first")
  else
    rm -rf "$work/data" "$work/stats.json"
    cmd=("$2" --frames 1 --no-vsync --seed 1 --data-dir "$work/data" --stats "$work/stats.json" ${scene:+--scene "$scene"})
  fi
  if [ "$cores" = 2 ]; then pin=(env LP_NUM_THREADS=2 taskset -c 0,1); fi
  t0=$(date +%s%N)
  "${pin[@]}" /usr/bin/time -f '%M' -o "$work/time.txt" "${cmd[@]}" >"$work/log" 2>&1 || true
  t1=$(date +%s%N)
  if [ -f "$work/stats.json" ] && [ "$2" != love ]; then
    first=$(sed 's/.*"firstFrameMs":\([0-9.]*\).*/\1/' "$work/stats.json")
  fi
  printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$first" "$(((t1 - t0) / 1000000))" "$(($(tail -1 "$work/time.txt") / 1024))" >>"$results"
}

echo "# $(date -u +%FT%TZ) $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); rounds=$rounds cores=$cores"
builds=("$@")
for ((r = 0; r < rounds; r++)); do
  order=("${builds[@]}")
  if [ $((r % 2)) = 1 ]; then
    order=()
    for ((i = ${#builds[@]} - 1; i >= 0; i--)); do order+=("${builds[$i]}"); done
  fi
  for b in "${order[@]}"; do launch "$r" "$b"; done
done
echo "# load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
awk -F'\t' '
function med(list,   a, n, i, j, t) {
  n = split(list, a, " ")
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] + 0 > t + 0; j--) a[j + 1] = a[j]; a[j + 1] = t }
  return sprintf("%s (%s - %s)", n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2, a[1], a[n])
}
{ if (!($2 in seen)) { seen[$2] = 1; order[++n] = $2 }
  if ($3 != "NA") first[$2] = first[$2] " " $3
  exit_ms[$2] = exit_ms[$2] " " $4; peak[$2] = peak[$2] " " $5 }
END {
  for (i = 1; i <= n; i++) {
    b = order[i]
    printf "%s\n  first frame ms %s\n  exec to exit ms %s\n  peak MB %s\n", b,
      first[b] != "" ? med(first[b]) : "-", med(exit_ms[b]), med(peak[b])
  }
}' "$results"
