#!/usr/bin/env bash
# Runs every benchmark and prints the figures:
#   - first frame: the real program started up to its first painted frame,
#     against an empty Qt window of the same size, alternately, on a virtual
#     X server; median wall time and peak memory of each and their ratios;
#   - per action: from a user's event to the end of its repaint;
#   - catalogue: the rough-opening lookup and the cascade steps.
# Usage: tools/bench.sh [build-dir] [first-frame runs]   (defaults: build-bench, 25)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-25}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target quorvel-firstframe bare-firstframe furnished-firstframe \
    action_bench catalogue_bench

# A display of our own, so the figures do not depend on the desktop.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

echo "== First frame ($runs runs each, alternating, Xvfb $display)"
DISPLAY=$display QT_QPA_PLATFORM=xcb python3 - "$build/bench/quorvel-firstframe" \
    "$build/bench/bare-firstframe" "$build/bench/furnished-firstframe" "$runs" <<'PY'
import os, statistics, subprocess, sys, tempfile, time

programs = {"quorvel": sys.argv[1], "bare Qt window": sys.argv[2],
            "fonts+menu window": sys.argv[3]}
runs = int(sys.argv[4])
figures = {name: {"wall": [], "elapsed": [], "rss": []} for name in programs}

def run(name, path):
    with tempfile.NamedTemporaryFile("r") as out:
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%e %M", "-o", out.name, path],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wall = time.perf_counter() - start
        elapsed, rss = out.read().split()[-2:]
    figures[name]["wall"].append(wall * 1000)
    figures[name]["elapsed"].append(float(elapsed))
    figures[name]["rss"].append(int(rss))

for name, path in programs.items():  # warm the file cache, not counted
    subprocess.run([path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for _ in range(runs):
    for name, path in programs.items():
        run(name, path)

median = {name: {k: statistics.median(v) for k, v in f.items()} for name, f in figures.items()}
for name, m in median.items():
    print(f"{name:17} median wall {m['wall']:7.1f} ms  (time %e {m['elapsed']:.2f} s)"
          f"   median peak memory {m['rss'] / 1024:6.1f} MiB")
q = median["quorvel"]
for name in ("bare Qt window", "fonts+menu window"):
    b = median[name]
    print(f"ratios quorvel / {name}: time {q['wall'] / b['wall']:.2f},"
          f" memory {q['rss'] / b['rss']:.2f}   (goal: at most 1.25 each)")
PY

echo
echo "== Per action (offscreen platform, microseconds; goal: under 2000)"
QT_QPA_PLATFORM=offscreen "$build/bench/action_bench" 5 100

echo
echo "== Catalogue"
"$build/bench/catalogue_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
