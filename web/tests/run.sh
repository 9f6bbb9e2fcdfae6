#!/usr/bin/env bash
# Builds the page, installs the pinned browser driver and runs the browser
# tests against the page in Debian's chromium. The Job view's journeys keep
# their screenshots and printed pages in WORK_DIR/job-pictures.
# Usage: web/tests/run.sh WORK_DIR CHART CATALOGUE_JSON
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=$1 chart=$2 catalogue_json=$3

site=$("$repo/tools/build-web.sh" "$work/build")

# The driver is installed beside a copy of the tests, from the lockfile only,
# and again only when the lockfile changes. It downloads no browser.
tests="$work/tests"
mkdir -p "$tests"
cp "$here/page.test.mjs" "$here/job.test.mjs" "$here/language.test.mjs" "$here/browser.mjs" "$tests/"
cp -r "$here/fixtures" "$tests/"
if ! cmp -s "$here/package-lock.json" "$tests/package-lock.json" || [ ! -d "$tests/node_modules" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$tests/"
    (cd "$tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

export QUORVEL_SERVE_SCRIPT="$repo/web/serve.py"
# Every check runs, even when one fails, so that one run shows every fault.
status=0
# The page's scripts against the catalogue module's contract (quorvel-web.d.ts).
"$tests/node_modules/.bin/tsc" -p "$repo/web/tsconfig.json" || status=1
node "$tests/page.test.mjs" "$site" "$chart" "$catalogue_json" || status=1
node "$tests/job.test.mjs" "$site" "$chart" "$work/job-pictures" || status=1
node "$tests/language.test.mjs" "$site" "$chart" "$repo/web" || status=1
exit $status
