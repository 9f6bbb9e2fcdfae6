#!/usr/bin/env bash
# Runs every benchmark and prints the figures:
#   - first frame: from starting the program to its window's first frame on
#     the screen, and its peak memory, against an empty Qt window of the same
#     client size, alternately, on a virtual X server of our own; medians and
#     ratios (tests/bench/FirstFrameClock.cpp says how it is measured);
#   - per action: from a user's event to the end of its repaint;
#   - catalogue: the rough-opening lookup and the cascade steps.
# Usage: tools/bench.sh [build-dir] [first-frame runs]   (defaults: build-bench, 25)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-25}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target quorvel bare-window text-window furnished-window first-frame-clock \
    action_bench catalogue_bench package_bench

# A display of our own, so the figures do not depend on the desktop.
source "$root/tools/virtual-display.sh"
start_virtual_display 1280x1024x24 || { echo "bench.sh: Xvfb did not start" >&2; exit 1; }
trap 'kill "$virtual_display_pid" 2>/dev/null || true' EXIT

echo "== First frame on Xvfb (goal: quorvel / bare window at most 1.15 for both)"
QT_QPA_PLATFORM=xcb "$build/tests/bench/first-frame-clock" "$runs" \
    "bare window=$build/tests/bench/bare-window" \
    "quorvel=$build/desktop/app/quorvel" \
    "text only=$build/tests/bench/text-window" \
    "style+menu+fonts=$build/tests/bench/furnished-window"

echo
echo "== Per action (offscreen platform, microseconds; goal: under 2000)"
QT_QPA_PLATFORM=offscreen "$build/tests/bench/action_bench" 5 100

echo
echo "== Catalogue"
"$build/tests/bench/catalogue_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== Job package: 100 openings, 3 photos each"
"$build/tests/bench/package_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
