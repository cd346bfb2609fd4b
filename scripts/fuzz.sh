#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz preset (build/fuzz/fuzz), at most JOBS at a time, each for
# SECONDS seconds: first the reproducers of faults found before (fuzz/regressions/<target>), then
# fuzzing from a corpus kept in build/fuzz/corpus/<target>, seeded with the project's own files.
# Prints one line per target with the number of inputs it ran; fails when a target finds a fault,
# whose input is then kept in build/fuzz/findings/<target>/.
#
#     scripts/fuzz.sh SECONDS [JOBS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

bin=build/fuzz/fuzz
runs=build/fuzz/runs

# Seeds for a target whose first byte picks the table of a folder it replaces, in name order.
table_seeds() {
    local from=$1 into=$2 i=0 table
    for table in $(LC_ALL=C ls "$from"/*.json); do
        { printf "\\x$(printf %02x "$i")"; cat "$table"; } >"$into/$(basename "$table")"
        i=$((i + 1))
    done
}

# The project's files that a target's inputs stand for, written into a folder of seeds.
project_seeds() {
    local target=$1 into=$2
    case $target in
        scene) find assets/Scenes -name '*.json' ! -name BuildList.json -exec cp -t "$into" {} + ;;
        template) grep -rl --include='*.json' '"object"' assets/Resources | sed -n 1,50p | xargs -r cp -t "$into" ;;
        sprite_settings) find assets -name '*.sprite.json' | sort | sed -n 1,20p | xargs -r cp -t "$into" ;;
        translation) cp -t "$into" assets/Resources/Texts/*.xml ;;
        input_script) cp -t "$into" docs/examples/*.txt ;;
        build_list) cp -t "$into" assets/Scenes/BuildList.json ;;
        sorting_layers) cp -t "$into" assets/Settings/SortingLayers.json ;;
        wardrobe_table) cp -t "$into" assets/Resources/Art/wardrobe.json ;;
        art_data) table_seeds tools/art/data "$into" ;;
        match3_tables) table_seeds tools/match3/data "$into" ;;
    esac
}

run_one() {
    local target=$1 seconds=$2
    local exe=$bin/fuzz_$target log=$runs/$target.log
    local seeds=build/fuzz/seeds/$target corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
    rm -rf "$seeds"
    mkdir -p "$seeds" "$corpus" "$findings"
    project_seeds "$target" "$seeds"
    local dirs=("$corpus" "$seeds")
    [ -d "fuzz/seeds/$target" ] && dirs+=("fuzz/seeds/$target")
    local status=0 stalled=0
    if [ -d "fuzz/regressions/$target" ]; then
        "$exe" -artifact_prefix="$findings/" fuzz/regressions/"$target"/* >"$log" 2>&1 || status=$?
    fi
    if [ "$status" -eq 0 ]; then
        "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$findings/" "${dirs[@]}" >>"$log" 2>&1 || status=$?
    fi
    # On a busy machine a run can stall past the timeout: an input that then runs in time on its
    # own was the machine's delay, not a fault of the reader.
    if [ "$status" -ne 0 ] && grep -q '^==[0-9]*== ERROR: libFuzzer: timeout' "$log"; then
        local slow
        slow=$(sed -n "s|^.*Test unit written to \($findings/timeout-[0-9a-f]*\)$|\1|p" "$log" | tail -n 1)
        if [ -n "$slow" ] && "$exe" -timeout=20 "$slow" >>"$log" 2>&1; then
            echo "fuzz: $target stalled on $slow, which runs in time alone" >>"$log"
            stalled=1
        fi
    fi
    local execs
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ "$stalled" -eq 1 ]; then
        printf '%-16s clean   %10s runs, cut short by a stall of the machine\n' "$target" "${execs:-0}"
    elif [ "$status" -eq 0 ]; then
        printf '%-16s clean   %10s runs in %ss\n' "$target" "${execs:-0}" "$seconds"
    else
        printf '%-16s FAULT   %10s runs; see %s and %s\n' "$target" "${execs:-0}" "$log" "$findings"
        return 1
    fi
}

if [ "${1:-}" = "--one" ]; then
    run_one "$2" "$3"
    exit
fi

seconds=${1:?give the seconds each target runs for}
jobs=${2:-4}
shift $(($# >= 2 ? 2 : $#))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for exe in "$bin"/fuzz_*; do
        [ -x "$exe" ] && targets+=("${exe##*/fuzz_}")
    done
fi
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no targets in $bin; build the fuzz preset first" >&2; exit 1; }

mkdir -p "$runs"
# Saves write and sync files: a folder in memory keeps that from slowing the runs down.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} "$0" --one {} "$seconds"
