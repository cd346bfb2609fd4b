#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with.
# Safe to run again: it installs only what is missing. Uses sudo unless run as root.
# `scripts/setup.sh --peers` also installs what bench/compare.sh measures beside our engine
# (LÖVE 11.4 and GNU time); nothing else needs them.
# `scripts/setup.sh --web` also installs what the browser build needs: Emscripten, Chromium for its
# tests, Debian's source packages of the C libraries (a deb-src entry for the same release), and the
# test driver from the npm registry as pinned by tests/web/package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config git clang clang-format clang-tidy
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libsndfile1-dev libasound2-dev
  libbox2d-dev nlohmann-json3-dev libpugixml-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  clang libclang-rt-14-dev llvm
  fonts-dejavu-core xvfb xauth
)
web=false
case "${1:-}" in
  --peers) packages+=(love time) ;;
  --web)
    web=true
    packages+=(emscripten chromium dpkg-dev xz-utils python3)
    # Node comes with npm from some sources and without it from Debian's.
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "setup: this needs root and there is no sudo: $*" >&2
    exit 1
  fi
}
# Another install holding apt's lock is waited for rather than failed on.
apt_get() { as_root apt-get -o DPkg::Lock::Timeout=900 "$@"; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$web" = true ]; then
  # The source packages of this release: the stanzas of the system's own Debian entry, as deb-src.
  sources=/etc/apt/sources.list.d/dressup-deb-src.sources
  if [ ! -f "$sources" ]; then
    echo "setup: adding $sources"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | as_root tee "$sources" >/dev/null
    else
      release="$(. /etc/os-release && echo "$VERSION_CODENAME")"
      printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$release" "$release" | as_root tee "$sources" >/dev/null
    fi
    apt_get update -q
  fi
  scripts/web-driver.sh
fi
