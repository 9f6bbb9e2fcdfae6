#!/usr/bin/env bash
# Runs the real program on a private X server and follows every link (the web
# label, then the three Link items). First with a stand-in opener on its PATH,
# which must be handed exactly the four page addresses; then with no opener at
# all, where nothing else may appear, the program must keep running and the
# window must still answer: a click on the title picture begins the catalogue
# screen, and File > Exit ends the program with status 0.
# Usage: links_without_browser.sh <path to quorvel> <build folder>
set -u
program=$1
build=$2
work=$(mktemp -d)
xpid=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$app" ] && wait "$app" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/err" ] && { echo "--- its standard error:" >&2; cat "$work/err" >&2; }
    exit 1
}

source "$(dirname "$0")/../../../tools/virtual-display.sh"
start_virtual_display 800x600x24 || fail "no X server"
xpid=$virtual_display_pid

keep=()
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!name:-}" ] && keep+=("$name=${!name}")
done

# Follows the four links and checks the program through, with `$1` as PATH.
run_case() {
env -i PATH="$1" HOME="$work" DISPLAY="$DISPLAY" "${keep[@]}" "$program" 2>"$work/err" &
app=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -1)
[ -n "$window" ] || fail "the window did not appear"
top=$(client_area_top "$window" "$build")
at() { xdotool mousemove --window "$window" "$1" $((top + $2)); }
shot() {
    import -window "$window" -crop "$title_picture_size+$title_picture_x+$((top + title_picture_y))" \
        +repage "$work/$1.png"
}
visible_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
# Waits until `$1` windows show (the main window, plus 1 while a menu is open),
# so a slow machine is waited for instead of raced.
await_windows() {
    for _ in $(seq 200); do
        [ "$(visible_windows)" -eq "$1" ] && return 0
        sleep 0.05
    done
    fail "$(visible_windows) windows are showing, not $1"
}

shot before

# The web label, then the Link menu's three items (menu bar first, then down
# the menu line by line).
at 120 325 && xdotool click 1
sleep 0.5
# A menu opened by its key has its first item highlighted.
for item in 0 1 2; do
    xdotool key --window "$window" alt+l 2>/dev/null
    await_windows 2
    for _ in $(seq "$item"); do xdotool key Down; done
    xdotool key Return
    await_windows 1
done

kill -0 "$app" 2>/dev/null || fail "the program ended after following the links"
[ "$(visible_windows)" -eq 1 ] || fail "$(visible_windows) windows are showing, not just the main window"

# Still answering: the title picture begins the catalogue screen.
at $title_picture_centre && xdotool click 1
for _ in $(seq 100); do
    shot after
    difference=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)
    [ "${difference%% *}" -gt 1000 ] 2>/dev/null && break
    sleep 0.1
done
[ "${difference%% *}" -gt 1000 ] 2>/dev/null ||
    fail "the picture did not change after a click on it (differing pixels: $difference)"

# File > Exit by keyboard ends the program with status 0.
xdotool key --window "$window" alt+f
await_windows 2
xdotool key Up Return
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "File > Exit did not end the program"
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
}

mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
run_case "$work/bin"
for _ in $(seq 100); do
    [ "$(wc -l <"$work/opened" 2>/dev/null || echo 0)" -ge 4 ] && break
    sleep 0.05
done
# The openers run on their own, so they may write in any order.
expected="http://www.integrity-windows.example
http://www.tevrin.example
http://www.tevrin.example
http://www.weatherseal-windows.example"
[ "$(sort "$work/opened" 2>/dev/null)" = "$expected" ] ||
    fail "the opener was handed: $(tr '\n' ' ' <"$work/opened" 2>/dev/null)"
echo "ok: with an opener, the four links asked for the three known pages"

rm -f "$work/opened"
run_case /nonexistent
echo "ok: without an opener, the links showed nothing, the window kept working and Exit ended it"
