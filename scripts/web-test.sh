#!/usr/bin/env bash
# Serves the browser build and plays it in Debian's Chromium (tests/web/web-test.cjs), beside the
# desktop build's headless picture of the map that the browser's is held against.
#
#   scripts/web-test.sh SITE_DIR OUT_DIR DESKTOP_EXECUTABLE
set -euo pipefail
site="$1" out="$2" desktop="$3"
cd "$(dirname "$0")/.."
lock_hash="$(cat tests/web/package.json tests/web/package-lock.json | sha256sum | cut -c1-16)"
modules="${XDG_CACHE_HOME:-$HOME/.cache}/dressup-web/npm-$lock_hash/node_modules"
[ -d "$modules/puppeteer-core" ] || scripts/web-driver.sh
rm -rf "$out" && mkdir -p "$out"

# The desktop's map after the frames the browser's run makes, headless, for a new player.
"$desktop" --headless --fixed-dt 0.0166667 --seed 1 --frames 90 --data-dir "$out/desktop-data" \
  --screenshot "$out/desktop_map.png" 2>"$out/desktop.log"

log="$out/server.log"
scripts/web-serve.py "$site" 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q '^serving ' "$log" && break
  sleep 0.1
done
url="$(sed -n 's/^serving //p' "$log")"
[ -n "$url" ] || { cat "$log"; exit 1; }
NODE_PATH="$modules" node tests/web/web-test.cjs "$url" "$out" "$out/desktop_map.png"
