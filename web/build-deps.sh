#!/usr/bin/env bash
# The browser build's libraries: SDL2, SDL2_image, SDL2_ttf with FreeType,
# libogg and libvorbis, from Debian's own source packages (the versions the
# desktop build links), built with Emscripten into CACHE/prefix.
#   web/build-deps.sh CACHE
# The sources are fetched through a private apt configuration under CACHE
# (a deb-src line of its own; the system's lists are left alone) and checked
# against the archive's signed index. Once CACHE holds them nothing is
# fetched again; each library is built once (a stamp file marks it).
set -euo pipefail
cache=$(mkdir -p "$1" && cd "$1" && pwd)
suite=${WEB_DEBIAN_SUITE:-bookworm}
mirror=${WEB_DEBIAN_MIRROR:-http://deb.debian.org/debian}
jobs=${WEB_JOBS:-2}
prefix=$cache/prefix
src=$cache/src
mkdir -p "$prefix" "$src" "$cache/build"

apt_dir=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/none"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "Dir::Cache::archives=$apt_dir/archives" -o "APT::Sandbox::User=root")

# name of the unpacked folder for a source package (e.g. libsdl2-2.26.5+dfsg)
unpacked() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -n 1; }

fetch() {
  local package=$1
  [ -n "$(unpacked "$package")" ] && return 0
  if [ ! -s "$apt_dir/lists.stamp" ]; then
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/cache" "$apt_dir/none"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
      >"$apt_dir/sources.list"
    apt-get "${apt_opts[@]}" -qq update
    date >"$apt_dir/lists.stamp"
  fi
  echo "== fetching the source of $package"
  (cd "$src" && apt-get "${apt_opts[@]}" -qq source "$package" >/dev/null)
  [ -n "$(unpacked "$package")" ] || { echo "web/build-deps.sh: no source for $package" >&2; exit 1; }
}

# cmake_build NAME PACKAGE [cmake options...]
cmake_build() {
  local name=$1 package=$2; shift 2
  [ -f "$prefix/.built-$name" ] && return 0
  fetch "$package"
  local dir
  dir=$(unpacked "$package")
  echo "== building $name for the browser"
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$dir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.configure.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.configure.log"; exit 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >"$cache/build/$name.build.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.build.log"; exit 1; }
  cmake --install "$cache/build/$name" >/dev/null
  touch "$prefix/.built-$name"
}

cmake_build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
# CMake's type-size checks read the answer out of the compiled program, which
# Emscripten keeps in a separate .wasm file: the sizes are given instead.
sizes=()
for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t#*:}")
done
cmake_build ogg libogg -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF "${sizes[@]}"
cmake_build vorbis libvorbis -DBUILD_TESTING=OFF
cmake_build freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Pictures through the stb_image decoder that SDL2_image carries (PNG and
# JPEG) and its own BMP reader; saving PNG through its bundled miniz.
cmake_build sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
echo "== the browser build's libraries are in $prefix"
