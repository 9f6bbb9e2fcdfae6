#!/usr/bin/env bash
# Builds the page, installs the pinned browser driver and runs the browser
# tests against the page in Debian's chromium. The Job view's journeys keep
# their screenshots and printed pages in WORK_DIR/job-pictures, the printed
# schedule's pages in WORK_DIR/print-pages, the photos' in WORK_DIR/photo-pictures.
# Usage: tests/web/run.sh WORK_DIR CHART CATALOGUE_JSON [FILE...]
#   FILE: the NAME of a NAME.test.mjs beside this script; without
#   one, the page is built, the driver installed and every file run, one after
#   another. With FILEs, only those run, against what `run.sh --prepare
#   WORK_DIR` left: so the files can run side by side, each in a process of its
#   own, while the page is built and the driver installed once, before them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

# Builds the page into WORK_DIR/build/site and installs the driver beside a
# copy of the tests in WORK_DIR/tests, from the lockfile only, and again only
# when the lockfile changes (it downloads no browser); then checks the
# page's scripts against the module's contract.
prepare() {
    local work=$1 tests=$1/tests
    "$repo/tools/build-web.sh" "$work/build" >/dev/null
    mkdir -p "$tests"
    cp "$here"/*.test.mjs "$here/browser.mjs" "$here/photo-fixtures.mjs" "$tests/"
    cp -r "$here/fixtures" "$tests/"
    if ! cmp -s "$here/package-lock.json" "$tests/package-lock.json" || [ ! -d "$tests/node_modules" ]; then
        cp "$here/package.json" "$here/package-lock.json" "$tests/"
        (cd "$tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    fi
    # The page's scripts against the catalogue module's contract (quorvel-web.d.ts).
    "$tests/node_modules/.bin/tsc" -p "$repo/web/tsconfig.json"
}

if [ "${1:-}" = --prepare ]; then
    prepare "$2"
    exit
fi

work=$1 chart=$2 catalogue_json=$3
shift 3
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    prepare "$work"
    files=()
    for test in "$here"/*.test.mjs; do
        name=${test##*/}
        files+=("${name%.test.mjs}")
    done
fi
site=$work/build/site tests=$work/tests
for f in "$site/sw.js" "$tests/node_modules"; do
    [ -e "$f" ] || { echo "$f is missing: run $0 --prepare $work first" >&2; exit 1; }
done

export QUORVEL_SERVE_SCRIPT="$repo/web/tools/serve.py"
# Every check runs, even when one fails, so that one run shows every fault.
status=0
for name in "${files[@]}"; do
    case $name in
        page) extra=("$catalogue_json") ;;
        job|crew) extra=("$work/job-pictures") ;;
        language) extra=("$repo/web") ;;
        print) extra=("$work/print-pages") ;;
        photos) extra=("$work/photo-pictures") ;;
        *) extra=() ;;
    esac
    if [ ! -f "$tests/$name.test.mjs" ]; then
        echo "no browser test file named $name" >&2; status=1; continue
    fi
    node "$tests/$name.test.mjs" "$site" "$chart" "${extra[@]}" || status=1
done
exit $status
