#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once, from Debian's own source package of the
# Qt the desktop build uses, with the MinGW-w64 cross compilers and Debian's
# host Qt tools, and prints the prefix it is installed in. A second call with
# the same source version and options only prints the prefix.
#
# The source package comes through an apt configuration of this script's own
# (a deb-src entry in the cache folder): the system's apt sources stay as they
# are. Usage: tools/windows/build-qt.sh [CACHE_DIR]
#   QUORVEL_WINDOWS_CACHE   where the built Qt is kept (~/.cache/quorvel-windows)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${1:-${QUORVEL_WINDOWS_CACHE:-$HOME/.cache/quorvel-windows}}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Only what the programs and their tests need: widgets, the Windows and
# offscreen platforms, PNG and JPEG, accessibility, Qt Test. The Windows
# platform plugin's DirectWrite 3 font database needs Direct2D, which is off.
options=(
    -DBUILD_SHARED_LIBS=ON
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_system_zlib=ON
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_accessibility=ON
    -DFEATURE_testlib=ON
)
# The cache is keyed by what makes a different Qt: the source, the options and
# the cross compiler.
key=$(printf '%s\n' "$version" "${options[@]}" "$(x86_64-w64-mingw32-g++-posix --version | head -n 1)" |
      sha256sum | cut -c1-12)
prefix=$cache/qt-${version%%+*}-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/qt-build-$key
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"
# An apt of this script's own, reading Debian's sources for the suite the
# system installs from.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
cat >"$work/apt/sources.list" <<SOURCES
deb-src http://deb.debian.org/debian $suite main
deb-src http://deb.debian.org/debian $suite-updates main
deb-src http://deb.debian.org/debian-security $suite-security main
SOURCES
apt_options=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache::Archives=$work/apt/archives"
    -o "Dir::Cache::pkgcache="
    -o "Dir::Cache::srcpkgcache="
)
src=$(ls -d "$work"/qt6-base-*/ 2>/dev/null | head -n 1 || true)
if [ -z "$src" ]; then
    echo "Fetching the source package qt6-base $version" >&2
    apt-get "${apt_options[@]}" update -qq
    (cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$version")
    src=$(ls -d "$work"/qt6-base-*/ | head -n 1)
fi
src=${src%/}


echo "Building Qt $version for Windows into $prefix (about an hour on two cores)" >&2
export QUORVEL_WINDOWS_PREFIX=$prefix
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW64Toolchain.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -n 60 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { grep -B 5 -A 20 -m 3 'error' "$work/build.log" >&2 || tail -n 60 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
echo "$prefix"
