#!/usr/bin/env bash
# Measures our engine, and LÖVE beside it when it is installed (scripts/setup.sh --peers), in
# interleaved rounds in one sitting, and prints each figure with its ratio to LÖVE's.
#
#   bench/compare.sh [--rounds N] [--cores all|2|both] [--only LIST] [--frames N] [--warmup N]
#                    [--launches N] [--out DIR]
#   bench/compare.sh --summary DIR   the summary of the raw figures in DIR again (for example of
#                                    a sitting stopped before its last round)
#
# Cases (--only takes a comma-separated list of them):
#   sprites   the peers' sprite workload at 1,000, 5,000 and 20,000 sprites of 32 px
#   kids      the same workload with 300 sprites of 64 px
#   launch    program start to the end of the first shown frame, and peak memory: `dressup
#             --frames 1` against LÖVE's one-frame program, timed from outside, launch by launch
#   scenes    every scene of the build list in a window for --frames frames: p99 of the frames'
#             own work, from the game's --stats report
#   headless  every example script in docs/examples played headless: game time against wall time
#
# Every run draws in a window on a virtual display (xvfb-run), vsync off, SDL on its x11 driver
# so that it fails instead of drawing off screen. `--cores 2` pins both engines to two cores and
# gives the software OpenGL two threads. Within a round each pair runs one after the other,
# the order swapped every round, so a ratio is taken between runs seconds apart; the summary
# gives the median over rounds and the spread (min to max), which says how noisy the machine was.
# Figures are for the optimised build: `make bench-compare` builds it and runs this script.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin="$root/build/release/bin"
rounds=3
cores=all
only=sprites,kids,launch,scenes,headless
frames=600
warmup=60
launches=5
out=""
summary=""

usage() { sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --launches) launches=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --summary) summary=$2; shift 2 ;;
    -h|--help) usage 0 ;;
    *) echo "compare: unknown option $1" >&2; usage 2 ;;
  esac
done
# Medians over rounds, and per case the ratio ours / LÖVE: pair by pair within a round (the
# median of each round's launches for launch), then the median and spread of those ratios.
summarise() {
  awk -F'\t' '
function median(list, n,   a, i, j, t) {
  n = split(list, a, " ")
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
function minmax(list, which,   a, i, n, m) {
  n = split(list, a, " "); m = a[1]
  for (i = 2; i <= n; i++) if ((which == "min" && a[i] + 0 < m + 0) || (which == "max" && a[i] + 0 > m + 0)) m = a[i]
  return m
}
{
  round = $3; sub(/\..*/, "", round)
  key = $1 SUBSEP $2 SUBSEP $5
  if (!(key in seen)) { seen[key] = 1; keys[++nk] = key }
  vals[key, $4] = vals[key, $4] " " $6
  rk = key SUBSEP round
  if (!(rk in rseen)) { rseen[rk] = 1; rounds[key] = rounds[key] " " round }
  per[rk, $4] = per[rk, $4] " " $6
}
END {
  printf "%-24s %-5s %-16s %10s %10s %8s %16s\n", "case", "cores", "figure", "ours", "LOVE", "ratio", "ratio min-max"
  for (k = 1; k <= nk; k++) {
    key = keys[k]; split(key, p, SUBSEP)
    ours = median(vals[key, "ours"]); lv = (vals[key, "love"] != "") ? median(vals[key, "love"]) : ""
    ratios = ""
    n = split(rounds[key], rl, " ")
    for (i = 1; i <= n; i++) {
      rk = key SUBSEP rl[i]
      if (per[rk, "ours"] != "" && per[rk, "love"] != "" && median(per[rk, "love"]) > 0)
        ratios = ratios " " median(per[rk, "ours"]) / median(per[rk, "love"])
    }
    if (ratios != "")
      printf "%-24s %-5s %-16s %10.2f %10.2f %8.2f %7.2f - %-7.2f\n", p[1], p[2], p[3], ours, lv, median(ratios), minmax(ratios, "min"), minmax(ratios, "max")
    else
      printf "%-24s %-5s %-16s %10.2f %10s %8s %16s\n", p[1], p[2], p[3], ours, "", "", ""
  }
}' "$1"
}

if [ -n "$summary" ]; then summarise "$summary/results.tsv"; exit 0; fi
case "$cores" in all|2|both) ;; *) echo "compare: --cores is all, 2 or both" >&2; exit 2 ;; esac

for program in dressup bench_peer_sprites; do
  if [ ! -x "$bin/$program" ]; then
    echo "compare: $bin/$program is missing; build it with make bench-compare" >&2
    exit 1
  fi
done

# One virtual display for the whole sitting.
if [ -z "${DRESSUP_COMPARE_DISPLAY:-}" ]; then
  export DRESSUP_COMPARE_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" --rounds "$rounds" --cores "$cores" --only "$only" \
    --frames "$frames" --warmup "$warmup" --launches "$launches" ${out:+--out "$out"}
fi
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

peers=""
for candidate in "${PEER_BENCH:-}" "$root/../shared/peer-bench" "$root/../../shared/peer-bench"; do
  if [ -n "$candidate" ] && [ -f "$candidate/love/main.lua" ]; then peers=$(cd "$candidate" && pwd); break; fi
done
love=""
if command -v love >/dev/null 2>&1 && [ -n "$peers" ]; then love=$(command -v love); fi
timer=""
if [ -x /usr/bin/time ]; then timer=/usr/bin/time; fi

out=${out:-$(mktemp -d /tmp/dressup-compare-XXXXXX)}
mkdir -p "$out"
results="$out/results.tsv"
: >"$results"
data=$(mktemp -d /tmp/dressup-compare-data-XXXXXX)
trap 'rm -rf "$data"' EXIT

has() { [[ ",$only," == *",$1,"* ]]; }
record() { printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" "$6" >>"$results"; }

# Runs a command pinned as the core setting says.
pinned() {
  if [ "$1" = 2 ]; then
    shift
    LP_NUM_THREADS=2 taskset -c 0,1 "$@"
  else
    shift
    "$@"
  fi
}

# The mean, median and p99 of every "N=..." line of a sprite run, as "N mean median p99" lines.
sprite_lines() { grep '^N=' "$1" | sed 's/= */=/g' | awk '{
  for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
  print v["N"], v["mean"], v["median"], v["p99"] }'; }

sprites_round() { # case cores round counts size
  local name=$1 c=$2 r=$3 counts=$4 size=$5 engine log
  local order=(ours love)
  if [ $((r % 2)) = 1 ]; then order=(love ours); fi
  for engine in "${order[@]}"; do
    log="$out/$name-$c-$r-$engine.log"
    if [ "$engine" = ours ]; then
      pinned "$c" "$bin/bench_peer_sprites" --n "$counts" --frames "$frames" --warmup "$warmup" --size "$size" \
        >"$log" 2>&1 || true
    elif [ -n "$love" ]; then
      pinned "$c" "$love" "$peers/love" --n "$counts" --frames "$frames" --warmup "$warmup" --mode draw \
        --size "$size" >"$log" 2>&1 || true
    else
      continue
    fi
    sprite_lines "$log" | while read -r n mean median p99; do
      record "$name N=$n" "$c" "$r" "$engine" mean_ms "$mean"
      record "$name N=$n" "$c" "$r" "$engine" median_ms "$median"
      record "$name N=$n" "$c" "$r" "$engine" p99_ms "$p99"
    done
  done
}

now_ns() { date +%s%N; }

# One launch: wall milliseconds from exec to exit, and the peak memory in MB when GNU time is there.
launch_once() { # cores engine log
  local c=$1 engine=$2 log=$3 t0 t1 kb=""
  local cmd
  if [ "$engine" = ours ]; then
    cmd=("$bin/dressup" --frames 1 --no-vsync --seed 1 --data-dir "$data/launch" --stats "$data/launch.json")
  else
    cmd=("$love" "$peers/love-first")
  fi
  t0=$(now_ns)
  if [ -n "$timer" ]; then
    pinned "$c" "$timer" -f 'peak_kb %M' -o "$data/time.txt" "${cmd[@]}" >>"$log" 2>&1 || true
  else
    pinned "$c" "${cmd[@]}" >>"$log" 2>&1 || true
  fi
  t1=$(now_ns)
  if [ -n "$timer" ]; then kb=$(awk '/^peak_kb/ { print $2 }' "$data/time.txt"); fi
  echo "$(( (t1 - t0) / 1000 ))" "$kb"
}

launch_round() { # cores round
  local c=$1 r=$2 i engine us kb first
  for ((i = 0; i < launches; i++)); do
    local order=(ours love)
    if [ $(((r + i) % 2)) = 1 ]; then order=(love ours); fi
    for engine in "${order[@]}"; do
      if [ "$engine" = love ] && [ -z "$love" ]; then continue; fi
      read -r us kb < <(launch_once "$c" "$engine" "$out/launch-$c-$r-$engine.log")
      record "launch" "$c" "$r.$i" "$engine" exit_ms "$(awk -v us="$us" 'BEGIN { printf "%.1f", us / 1000 }')"
      if [ -n "$kb" ]; then record "launch" "$c" "$r.$i" "$engine" peak_mb "$(awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }')"; fi
      if [ "$engine" = ours ] && [ -f "$data/launch.json" ]; then
        first=$(sed 's/.*"firstFrameMs":\([0-9.]*\).*/\1/' "$data/launch.json")
        record "launch" "$c" "$r.$i" ours first_frame_ms "$first"
      fi
    done
  done
}

json_field() { sed -n "s/.*\"$2\":\([0-9.]*\).*/\1/p" "$1"; }

scenes_round() { # cores round
  local c=$1 r=$2 scene
  for scene in $(sed -n 's/^ *"\([^"]*\)",\{0,1\}$/\1/p' "$root/assets/Scenes/BuildList.json"); do
    rm -f "$data/scene.json"
    pinned "$c" "$bin/dressup" --scene "$scene" --frames "$frames" --no-vsync --seed 1 --data-dir "$data/scenes" \
      --stats "$data/scene.json" >"$out/scene-$scene-$c-$r.log" 2>&1 || true
    if [ -f "$data/scene.json" ]; then
      record "scene $scene" "$c" "$r" ours mean_ms "$(json_field "$data/scene.json" meanMs)"
      record "scene $scene" "$c" "$r" ours p99_ms "$(json_field "$data/scene.json" p99Ms)"
      record "scene $scene" "$c" "$r" ours peak_mb "$(awk -v kb="$(json_field "$data/scene.json" peakMemoryKB)" 'BEGIN { printf "%.1f", kb / 1024 }')"
    fi
  done
}

headless_round() { # cores round
  local c=$1 r=$2 script name t0 t1 frames_run
  for script in "$root"/docs/examples/*.txt; do
    name=$(basename "$script" .txt)
    rm -rf "$data/play" "$data/play.json"
    t0=$(now_ns)
    pinned "$c" "$bin/dressup" --headless --fixed-dt 0.0166667 --seed 1 --data-dir "$data/play" --script "$script" \
      --stats "$data/play.json" >"$out/play-$name-$c-$r.log" 2>&1 || true
    t1=$(now_ns)
    [ -f "$data/play.json" ] || continue
    frames_run=$(json_field "$data/play.json" frames)
    record "headless $name" "$c" "$r" ours times_real_time \
      "$(awk -v f="$frames_run" -v ns=$((t1 - t0)) 'BEGIN { printf "%.2f", (f / 60.0) / (ns / 1e9) }')"
    record "headless $name" "$c" "$r" ours frame_mean_ms "$(json_field "$data/play.json" meanMs)"
  done
}

core_settings=("$cores")
if [ "$cores" = both ]; then core_settings=(all 2); fi

echo "# $(date -u +%FT%TZ) $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); rounds=$rounds frames=$frames warmup=$warmup"
if [ -z "$love" ]; then echo "# LÖVE is not installed (scripts/setup.sh --peers) or the peers' folder is missing: our figures only"; fi
for ((r = 0; r < rounds; r++)); do
  for c in "${core_settings[@]}"; do
    if has sprites; then sprites_round sprites "$c" "$r" 1000,5000,20000 32; fi
    if has kids; then sprites_round kids "$c" "$r" 300 64; fi
    if has launch; then launch_round "$c" "$r"; fi
    if has scenes; then scenes_round "$c" "$r"; fi
    if has headless; then headless_round "$c" "$r"; fi
  done
  echo "# round $((r + 1)) of $rounds done, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
done
echo "# load at the end $(cut -d' ' -f1-3 /proc/loadavg); raw figures in $results"
summarise "$results" | tee "$out/summary.txt"
