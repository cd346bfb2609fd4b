#!/usr/bin/env bash
# Builds the C libraries of the browser build from Debian's source packages with Emscripten, each
# into a folder of the cache keyed by its package version, and copies the header-only libraries
# from Debian's packages beside them. Folders already built are kept: only a new package version,
# or a changed build of a library it depends on, builds again.
#
#   scripts/web-libs.sh OUT.cmake    writes the folders found or built as CMake settings to OUT.cmake
#
# Needs what `scripts/setup.sh --web` installs (Emscripten, and the deb-src entry for apt-get source).
set -euo pipefail
out="${1:?usage: scripts/web-libs.sh OUT.cmake}"
jobs="${JOBS:-$(nproc)}"
root="${XDG_CACHE_HOME:-$HOME/.cache}/dressup-web"
emver="$(emcc -dumpversion)"
cache="$root/emscripten-$emver"
# Emscripten's JavaScript tools need Debian's acorn, which a node from elsewhere does not find.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
mkdir -p "$cache" "$root/src"
cflags="-O2"

version_of() {
  apt-get source --print-uris "$1" 2>/dev/null | sed -n "s/.*[' ]$1_\(.*\)\.dsc.*/\1/p" | head -n1
}

# Unpacks the Debian source package (with Debian's patches applied) once per version.
source_of() {
  local pkg="$1" version="$2" dir="$root/src/$1-$2"
  if [ ! -f "$dir/.unpacked" ]; then
    echo "web-libs: fetching the source of $pkg $version" >&2
    rm -rf "$dir" "$dir.tmp" && mkdir -p "$dir.tmp"
    # As root apt warns that it fetches without its sandbox; the files are checked all the same.
    (cd "$dir.tmp" && apt-get source -q "$pkg=$version" >/dev/null 2>&1) \
      || { echo "web-libs: apt-get source $pkg=$version failed; run scripts/setup.sh --web" >&2; exit 1; }
    local unpacked
    unpacked="$(find "$dir.tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)"
    mv "$unpacked" "$dir"
    rm -rf "$dir.tmp"
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# wasm32's type sizes: CMake's check_type_size reads them from the program it builds, which
# Emscripten splits into a .js and a .wasm file where the check finds nothing.
type_sizes=(-DINT16_SIZE=2 -DUINT16_SIZE=2 -DU_INT16_SIZE=2 -DINT32_SIZE=4 -DUINT32_SIZE=4 -DU_INT32_SIZE=4
  -DINT64_SIZE=8 -DSHORT_SIZE=2 -DINT_SIZE=4 -DLONG_SIZE=4 -DLONG_LONG_SIZE=8
  -DSIZEOF_INT64_T=8 -DSIZEOF_LONG=4 -DSIZEOF_LONG_LONG=8 -DSIZEOF_SSIZE_T=4 -DSIZEOF_WCHAR_T=4
  -DSIZEOF_VOIDP=4 -DSIZEOF_OFF_T=8)

declare -A prefix
# build [--configure] PKG ARGS...: configures (with CMake, or with the package's own configure
# script), builds and installs the package into its own folder. The folder's stamp holds everything
# the build depends on; a different one builds it again.
build() {
  local how=cmake
  if [ "$1" = "--configure" ]; then
    how=configure
    shift
  fi
  local pkg="$1"
  shift
  local version
  version="$(version_of "$pkg")"
  if [ -z "$version" ]; then
    echo "web-libs: apt-get source knows no $pkg; run scripts/setup.sh --web" >&2
    exit 1
  fi
  local dest="$cache/$pkg-$version"
  local stamp="$cflags $* ${deps_stamp:-}"
  prefix[$pkg]="$dest"
  if [ -f "$dest/.built" ] && [ "$(cat "$dest/.built")" = "$stamp" ]; then
    deps_stamp="${deps_stamp:-} $pkg-$version"
    return
  fi
  local src
  src="$(source_of "$pkg" "$version")"
  echo "web-libs: building $pkg $version" >&2
  local work="$cache/work/$pkg-$version"
  rm -rf "$work" "$dest" && mkdir -p "$cache/work"
  local roots
  roots="$(IFS=';'; echo "${prefix[*]}")"
  local failed="web-libs: building $pkg failed; its log is $work.log"
  if [ "$how" = cmake ]; then
    CFLAGS="$cflags" CXXFLAGS="$cflags" emcmake cmake -S "$src" -B "$work" -G Ninja \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dest" -DCMAKE_FIND_ROOT_PATH="$roots" \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF --no-warn-unused-cli "${type_sizes[@]}" \
      "$@" >"$work.log" 2>&1 || { echo "$failed" >&2; exit 1; }
    cmake --build "$work" -j "$jobs" >>"$work.log" 2>&1 || { echo "$failed" >&2; exit 1; }
    cmake --install "$work" >>"$work.log" 2>&1 || { echo "$failed" >&2; exit 1; }
  else
    mkdir -p "$work"
    (cd "$work" && CFLAGS="$cflags" emconfigure "$src/configure" --host=asmjs-unknown-linux --prefix="$dest" --disable-shared \
      --enable-static "$@" && emmake make -j "$jobs" install) >"$work.log" 2>&1 || { echo "$failed" >&2; exit 1; }
  fi
  rm -rf "$work" "$work.log"
  echo "$stamp" >"$dest/.built"
  deps_stamp="${deps_stamp:-} $pkg-$version"
}

# The order is the order of their dependencies.
deps_stamp=""
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build libogg -DINSTALL_DOCS=OFF
build libvorbis
build flac -DWITH_OGG=ON -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF \
  -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF
# Debian's opus source lacks a file of its CMake build; its configure script builds it.
build --configure opus --disable-extra-programs --disable-doc --disable-rtcd --disable-intrinsics \
  --disable-stack-protector
build libsndfile -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF \
  -DENABLE_MPEG=OFF -DINSTALL_MANPAGES=OFF -DENABLE_PACKAGE_CONFIG=ON
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2_DIR="${prefix[libsdl2]}/lib/cmake/SDL2"
build libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2_DIR="${prefix[libsdl2]}/lib/cmake/SDL2"
build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2_DIR="${prefix[libsdl2]}/lib/cmake/SDL2" -DCMAKE_C_FLAGS="$cflags -I${prefix[libogg]}/include"
deps_stamp=""
build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
deps_stamp=""
build pugixml -DPUGIXML_BUILD_TESTS=OFF

# The header-only libraries, copied from Debian's packages (their whole include folders), so that the
# browser build sees none of the system's other headers.
header_pkgs=(nlohmann-json3-dev libcli11-dev libfmt-dev libstb-dev)
header_key="$(for p in "${header_pkgs[@]}"; do dpkg-query -W -f='${Package}=${Version} ' "$p"; done | sha256sum | cut -c1-12)"
headers="$root/headers-$header_key"
if [ ! -f "$headers/.copied" ]; then
  rm -rf "$headers" && mkdir -p "$headers/include"
  for p in "${header_pkgs[@]}"; do
    dpkg -L "$p" | grep '^/usr/include/.' | while read -r f; do
      [ -f "$f" ] || continue
      rel="${f#/usr/include/}"
      mkdir -p "$headers/include/$(dirname "$rel")"
      cp "$f" "$headers/include/$rel"
    done
  done
  touch "$headers/.copied"
fi

mkdir -p "$(dirname "$out")"
{
  echo "# Written by scripts/web-libs.sh: the browser build's libraries."
  for pkg in "${!prefix[@]}"; do
    var="DRESSUP_WEB_$(echo "$pkg" | tr 'a-z-' 'A-Z_')"
    echo "set($var \"${prefix[$pkg]}\" CACHE PATH \"\")"
  done
  echo "set(DRESSUP_WEB_HEADERS \"$headers/include\" CACHE PATH \"\")"
} >"$out.tmp"
mv "$out.tmp" "$out"
