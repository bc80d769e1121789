#!/bin/sh
# The editor on a real X server, driven by keys and the mouse as an author
# would: add a shape and a keyframe, zoom to 200 %, drag it, back to 100 %,
# save, undo, redo, save in place without a dialog, exit; then the written
# sequence is checked.
#   sh editor_session.sh BIN_DIR [SOURCE_DIR]
BIN="$(cd "$1" && pwd)/tamlor"
SRC="$(cd "${2:-$(dirname "$0")/../..}" && pwd)"
STEP=20  # seconds any one step may take on a loaded machine
# The system's D-Bus library keeps memory to the end, which a sanitized build
# would count as a leak: that library alone is left out of the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export LSAN_OPTIONS="suppressions=$SRC/tests/acceptance/lib/dbus.lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

for tool in Xvfb xdotool timeout; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
        exit 0
    fi
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/editor_session.XXXXXX") || exit 1
xvfb_pid=""
editor_pid=""
cleanup() {
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*"
    [ -s "$tmp/editor.log" ] && sed 's/^/  editor: /' "$tmp/editor.log"
    exit 1
}

# A free display: the first whose lock file is not taken.
display=""
n=90
while [ "$n" -lt 190 ]; do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=":$n"
        break
    fi
    n=$((n + 1))
done
[ -n "$display" ] || fail "no free X display"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
ready=""
i=0
while [ "$i" -lt "$((STEP * 10))" ]; do
    if timeout 2 xdotool getmouselocation >/dev/null 2>&1; then
        ready=1
        break
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
    i=$((i + 1))
done
[ -n "$ready" ] || fail "Xvfb did not start on $display: $(cat "$tmp/xvfb.log")"

mkdir "$tmp/work"
cp "$SRC/examples/template.set" "$SRC/examples/strlng.ini" "$tmp/work/"
# Settings of its own: the recent list goes nowhere else.
(cd "$tmp/work" && XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=xcb TAMLOR_LANG=en \
    exec "$BIN") >"$tmp/editor.log" 2>&1 &
editor_pid=$!

xdo() {
    timeout "$STEP" xdotool "$@" || fail "xdotool $*"
}
# Waits for a window whose title matches, and gives it the keyboard.
window=""
focus_main() {
    # Polled: --sync stumbles over windows the toolkit makes and drops.
    i=0
    window=""
    while [ -z "$window" ] && [ "$i" -lt "$((STEP * 10))" ]; do
        window=$(timeout 2 xdotool search --onlyvisible --name "briefing animation" 2>/dev/null |
            head -n 1)
        [ -n "$window" ] || sleep 0.1
        i=$((i + 1))
    done
    [ -n "$window" ] || fail "the editor's window did not show"
    xdo windowfocus --sync "$window"
}
# Waits until the topmost window is a new one (a dialog) and focuses it.
focus_dialog() {
    i=0
    while [ "$i" -lt "$((STEP * 10))" ]; do
        top=$(timeout 2 xdotool search --onlyvisible --name "." 2>/dev/null | grep -vx "$window" |
            tail -n 1)
        if [ -n "$top" ] && [ "$top" != "$window" ]; then
            xdo windowfocus --sync "$top"
            return
        fi
        sleep 0.1
        i=$((i + 1))
    done
    fail "no dialog came up ($1)"
}
settle() { sleep 0.5; }

focus_main
settle
xdo key Insert
focus_dialog "Add form"
xdo key Return
focus_main
settle
xdo key KP_Add
focus_dialog "Add keyframe"
xdo key Return
focus_main
settle

# Ctrl+= twice: 150 %, then 200 %, so the drag below moves the point half
# as far on the canvas as the mouse moves on screen.
xdo key ctrl+equal
settle
xdo key ctrl+equal
settle

# The new shape's points lie at the view's top left corner: press there (or,
# should the press miss the handle, anywhere in the view drags the whole
# shape), move, release.  Either way the first point ends near (30, 20).
eval "$(timeout "$STEP" xdotool getwindowgeometry --shell "$window")" || fail "window geometry"
# The menu bar and tool bar stand above the view: the press lands a few
# pixels into the view with bars of the usual height.
press_x=$((X + 4))
press_y=$((Y + ${TAMLOR_VIEW_TOP:-50}))
xdo mousemove --sync "$press_x" "$press_y"
xdo mousedown 1
for d in 10 20 30 40 50 60; do
    xdo mousemove --sync "$((press_x + d))" "$((press_y + d * 2 / 3))"
done
xdo mouseup 1
settle
xdo key ctrl+0
settle

xdo key ctrl+s
focus_dialog "Save"
xdo type --delay 20 "$tmp/work/session.kfs"
xdo key Return
focus_main
settle
[ -f "$tmp/work/session.kfs" ] || fail "the first Ctrl+S wrote no file"
first=$(cat "$tmp/work/session.kfs")

xdo key ctrl+z
settle
xdo key ctrl+y
settle
rm "$tmp/work/session.kfs"
xdo key ctrl+s
settle
# In place: no dialog came up, the file is back.
[ -z "$(timeout 2 xdotool search --onlyvisible --name "." 2>/dev/null | grep -vx "$window")" ] ||
    fail "the second Ctrl+S showed a dialog"
i=0
while [ ! -f "$tmp/work/session.kfs" ] && [ "$i" -lt "$((STEP * 10))" ]; do
    sleep 0.1
    i=$((i + 1))
done
[ -f "$tmp/work/session.kfs" ] || fail "the second Ctrl+S wrote no file"

xdo key alt+f
settle
xdo key e
i=0
while kill -0 "$editor_pid" 2>/dev/null && [ "$i" -lt "$((STEP * 10))" ]; do
    sleep 0.1
    i=$((i + 1))
done
kill -0 "$editor_pid" 2>/dev/null && fail "File > Exit did not end the editor"
wait "$editor_pid"
status=$?
editor_pid=""
[ "$status" -eq 0 ] || fail "the editor ended with status $status"

# One Arrow (the first template) with one keyframe at frame 0 whose first
# point the drag at 200 % moved by half the mouse's way; redo brought the
# drag back, so both saves agree.
kfs="$tmp/work/session.kfs"
[ "$(cat "$kfs")" = "$first" ] || fail "the second save differs from the first"
tr -d '\r' <"$kfs" >"$tmp/session.txt"
grep -qx "TEMPLATE Arrow" "$tmp/session.txt" || fail "no TEMPLATE Arrow line: $(cat "$tmp/session.txt")"
keys=$(grep -c '^[0-9]' "$tmp/session.txt")
[ "$keys" -eq 1 ] || fail "$keys keyframe lines, wanted 1"
awk '/^[0-9]/ {
    if ($1 != 0 || $2 != 0) { print "keyframe of shape " $1 " at frame " $2; exit 1 }
    if ($6 < 20 || $6 > 45 || $7 < 10 || $7 > 40) { print "first point at " $6 ", " $7; exit 1 }
}' "$tmp/session.txt" >"$tmp/why" || fail "$(cat "$tmp/why")"
echo "ok: $(grep '^[0-9]' "$tmp/session.txt")"
