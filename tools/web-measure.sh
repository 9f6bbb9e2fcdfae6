#!/usr/bin/env bash
# Measures the job-site page: Lighthouse (pinned, mobile preset, Debian's
# chromium) RUNS times with the median of each score, and screenshots at
# phone size and at 200% zoom. ./test does not run this.
# Usage: tools/web-measure.sh [BUILD_DIR] [RUNS]   (defaults: build-web, 3)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
runs=${2:-3}

tools/install-deps.sh
site=$(tools/build-web.sh "$build")
out="$(cd "$build" && pwd)/measure"
mkdir -p "$out"

install() { # install FROM TO: npm ci of a pinned package set, once per lockfile
    mkdir -p "$2"
    if ! cmp -s "$1/package-lock.json" "$2/package-lock.json" || [ ! -d "$2/node_modules" ]; then
        cp "$1/package.json" "$1/package-lock.json" "$2/"
        (cd "$2" && PUPPETEER_SKIP_DOWNLOAD=1 PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 \
            npm ci --no-audit --no-fund --loglevel=error)
    fi
}
install tools/lighthouse "$build/lighthouse"
install tests/web "$build/tests"
cp tests/web/screenshots.mjs "$build/tests/"

server_out=$(mktemp)
python3 web/tools/serve.py "$site" 0 >"$server_out" &
server=$!
profile=$(mktemp -d)
trap 'kill $server 2>/dev/null || true; rm -rf "$profile" "$server_out"' EXIT
until [ -s "$server_out" ]; do sleep 0.1; done
url=$(head -n 1 "$server_out")

for run in $(seq "$runs"); do
    rm -rf "$profile" && mkdir -p "$profile"
    CHROME_PATH=/usr/bin/chromium "$build/lighthouse/node_modules/.bin/lighthouse" "$url" \
        --quiet --output=json --output-path="$out/lighthouse-$run.json" \
        --only-categories=performance,accessibility,best-practices \
        --chrome-flags="--headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
--disable-background-networking --disable-component-update --disable-sync --user-data-dir=$profile"
done

node - "$out" "$runs" <<'JS'
const fs = require('node:fs');
const [out, runs] = process.argv.slice(2);
const reports = Array.from({ length: Number(runs) }, (_, i) =>
  JSON.parse(fs.readFileSync(`${out}/lighthouse-${i + 1}.json`, 'utf8')));
const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
for (const id of ['performance', 'accessibility', 'best-practices']) {
  const scores = reports.map((r) => Math.round(r.categories[id].score * 100));
  console.log(`${id}: median ${median([...scores])} (runs: ${scores.join(', ')})`);
}
for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
  'cumulative-layout-shift', 'speed-index', 'total-byte-weight']) {
  const values = reports.map((r) => r.audits[id].numericValue);
  console.log(`${id}: median ${Math.round(median([...values]) * 1000) / 1000} (runs: ${values.map((v) => Math.round(v * 1000) / 1000).join(', ')})`);
}
for (const r of reports)
  for (const [id, audit] of Object.entries(r.audits))
    if (audit.score !== null && audit.score < 0.9 && audit.scoreDisplayMode === 'binary')
      console.log(`failed audit: ${id}: ${audit.title}`);
JS

node "$build/tests/screenshots.mjs" "$url" "$out/screenshots"
