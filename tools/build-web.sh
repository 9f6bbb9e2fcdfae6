#!/usr/bin/env bash
# Builds the job-site page with Emscripten into BUILD_DIR/site and prints
# that folder. Usage: tools/build-web.sh [BUILD_DIR]   (default: build-web)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-web}
# Debian's emscripten finds its acorn module only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/build.ninja" ]; then
    emcmake cmake -S web -B "$build" -G Ninja "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" >&2
echo "$(cd "$build/site" && pwd)"
