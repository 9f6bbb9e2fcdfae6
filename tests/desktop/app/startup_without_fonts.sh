#!/usr/bin/env bash
# Starts each program with one of its font folders hidden (an empty folder
# mounted over it in a mount namespace of its own) and checks that it ends
# with exit status 1 after one line on standard error that names the missing
# file and the Debian package to install. Skipped where no mount namespace
# can be made.
# Usage: startup_without_fonts.sh <font dir> <quorvel> <quorvel-chart> <quorvel-assetgen>
set -u
fontdir=$1 quorvel=$2 chart=$3 assetgen=$4
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/empty"
mkdir -m 700 "$work/runtime"

if ! unshare -m true 2>/dev/null; then
    echo "SKIP: cannot make a mount namespace here"
    exit 77
fi

keep=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && keep+=("$name=${!name}")
done

# check <folder> <file> <package> <program name> <command...>
check() {
    local folder=$1 file=$2 package=$3 name=$4
    shift 4
    local err=$work/err status
    unshare -m sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh \
        "$work/empty" "$fontdir/$folder" \
        env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen "${keep[@]}" timeout 10 "$@" >/dev/null 2>"$err"
    status=$?
    local expected="$name: cannot load the font $fontdir/$folder/$file (install the Debian package $package)"
    if [ "$status" -ne 1 ] || [ "$(cat "$err")" != "$expected" ]; then
        echo "FAIL: $name without $folder/: status $status, standard error:"
        sed 's/^/    /' "$err"
        echo "  expected status 1 and: $expected"
        failures=$((failures + 1))
    else
        echo "ok: $name without $folder/"
    fi
}

check nanum NanumGothic.ttf fonts-nanum quorvel "$quorvel"
check liberation2 LiberationSans-Regular.ttf fonts-liberation2 quorvel "$quorvel"
check nanum NanumGothic.ttf fonts-nanum quorvel-chart "$chart" --pdf "$work/chart.pdf"
check liberation2 LiberationSans-Regular.ttf fonts-liberation2 quorvel-assetgen "$assetgen" "$work/pictures"
[ -e "$work/chart.pdf" ] && { echo "FAIL: quorvel-chart wrote a chart without its fonts"; failures=$((failures + 1)); }

exit $((failures > 0))
