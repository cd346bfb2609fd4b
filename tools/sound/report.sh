#!/usr/bin/env bash
# Prints the length and level report of the committed sound clips as Markdown table rows, measured
# with sox (a content-making tool only: `apt-get install sox libsox-fmt-all`).
#
#     tools/sound/report.sh [folder]      default: assets/Resources/Sounds/NonLanguage
#
# "RMS Pk" is sox's loudest-50-ms figure, taken with 0.25 s of silence around the clip because sox
# leaves the first window of a file out of it.
set -euo pipefail
dir=${1:-"$(dirname "$0")/../../assets/Resources/Sounds/NonLanguage"}

field() { # the overall figure of one line of `sox stats`
    awk -v key="$1" 'index($0, key) == 1 { print $(NF - (NF > 5 ? 2 : 0)) }' | head -n 1
}

echo "| clip | seconds | format | RMS Pk dB | RMS dB | peak dB | DC offset | bytes |"
echo "|---|---|---|---|---|---|---|---|"
for file in "$dir"/*.wav "$dir"/*.ogg; do
    [ -e "$file" ] || continue
    stats=$(sox "$file" -n stats 2>&1)
    padded=$(sox "$file" -p pad 0.25 0.25 | sox - -n stats 2>&1)
    printf '| %s | %.3f | %s Hz, %s ch | %s | %s | %s | %s | %s |\n' "$(basename "$file")" \
        "$(sox --i -D "$file")" "$(sox --i -r "$file")" "$(sox --i -c "$file")" \
        "$(echo "$padded" | field "RMS Pk dB")" "$(echo "$stats" | field "RMS lev dB")" \
        "$(echo "$stats" | field "Pk lev dB")" "$(echo "$stats" | field "DC offset")" "$(stat -c %s "$file")"
done
