#!/usr/bin/env bash
# Starts the real program in environments where no window can open and checks
# that each time it says why in exactly one line on standard error and ends
# with exit status 1: no abort, no core dump, nothing on standard output.
# Usage: startup_without_display.sh <path to quorvel>
set -u
program=$1
failures=0

# Sanitizer settings pass through, so a sanitized build is judged the same way.
keep=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && keep+=("$name=${!name}")
done

check() {
    local label=$1
    shift
    local out err status
    out=$(mktemp) err=$(mktemp)
    env -i PATH=/usr/bin:/bin HOME=/nonexistent "${keep[@]}" "$@" \
        timeout 20 "$program" >"$out" 2>"$err"
    status=$?
    local lines
    lines=$(wc -l <"$err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$out" ] ||
        ! grep -q '^quorvel: cannot open its window: .' "$err"; then
        echo "FAIL ($label): exit status $status, $lines line(s) on standard error:" >&2
        cat "$err" "$out" >&2
        failures=$((failures + 1))
    else
        echo "ok ($label): $(cat "$err")"
    fi
    rm -f "$out" "$err"
}

check "no display at all"
check "a display that is not there" DISPLAY=:4711
check "an X display name that cannot be parsed" DISPLAY=nowhere-at-all
check "a Wayland display that is not there" WAYLAND_DISPLAY=quorvel-nowhere XDG_RUNTIME_DIR=/tmp
check "a platform plugin that does not exist" QT_QPA_PLATFORM=nowhere
exit $((failures > 0))
