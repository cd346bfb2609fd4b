#!/usr/bin/env bash
# Installs the browser tests' driver (puppeteer-core, as pinned by tests/web/package-lock.json) into
# the cache folder of the browser build, keyed by the lock file, so that the work tree holds none of
# it. No browser is downloaded: the tests drive Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
lock_hash="$(cat tests/web/package.json tests/web/package-lock.json | sha256sum | cut -c1-16)"
dir="${XDG_CACHE_HOME:-$HOME/.cache}/dressup-web/npm-$lock_hash"
if [ -f "$dir/node_modules/puppeteer-core/package.json" ]; then
  exit 0
fi
echo "setup: installing the browser tests' driver into $dir"
rm -rf "$dir.tmp" && mkdir -p "$dir.tmp"
cp tests/web/package.json tests/web/package-lock.json "$dir.tmp/"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$dir.tmp" --ignore-scripts --no-audit --no-fund >/dev/null
rm -rf "$dir" && mv "$dir.tmp" "$dir"
