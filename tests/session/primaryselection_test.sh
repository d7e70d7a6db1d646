#!/usr/bin/env bash
# primaryselection_test.sh PROGRAM
# On X11, selecting text makes it the primary selection, which a middle click pastes into any
# other program. A grouped result selected in the input line, by keys or by dragging the
# mouse, is offered there without its grouping marks, as Copy puts it on the clipboard; a
# selection another program makes is left as it is. The window program runs on a private Xvfb
# display with a fresh home; xclip reads and makes the selection as another program would.
# Skips (status 77) with a message when Xvfb, xdotool or xclip is not installed.
set -u
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/sessionlib.sh"
for needed in Xvfb xdotool xclip; do
    command -v "$needed" >/dev/null || { echo "SKIP: $needed is not installed"; exit 77; }
done
work=$(mktemp -d)
server=
window_program=
cleanup() {
    [ -n "$window_program" ] && kill "$window_program" 2>/dev/null && wait "$window_program" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_private_display
export DISPLAY=$display

home="$work/home"
mkdir -p "$home/.config/tarnivox" "$home/start"
chmod 700 "$work" "$home"
printf '[main]\nlanguage=en\nautoCheckForUpdates=false\n\n[calculator]\ndigitGrouping=true\n' \
    >"$home/.config/tarnivox/settings.ini"
cd "$home/start" || exit 1
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME \
    -u XDG_DATA_HOME -u XDG_CONFIG_DIRS HOME="$home" XDG_RUNTIME_DIR="$home" "${sanitizer[@]}" \
    "$program" \
    >"$home/out" 2>&1 &
window_program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$window_program" | head -n1)
[ -n "$window" ] || { echo "FAIL the window showed: $(cat "$home/out")" >&2; exit 1; }

# What another program reads as the primary selection.
primary() {
    timeout 5 xclip -o -selection primary 2>/dev/null
}

thin=$'\u2009'
xdotool mousemove --window "$window" 150 40 click 1
xdotool type --delay 20 '1234567*1000'
xdotool key Return
sleep 0.5

# Selected by keys: the whole result.
xdotool key End shift+Home
sleep 0.5
got=$(primary)
[ "$got" = "1234567000" ] || fail "keys select the result without grouping marks" "got: $got"

# Selected by dragging the mouse across the line.
xdotool mousemove --window "$window" 15 40 mousedown 1 mousemove --window "$window" 290 40 \
    mouseup 1
sleep 0.5
got=$(primary)
[ "$got" = "1234567000" ] || fail "dragging selects the result without grouping marks" "got: $got"

# Another program's selection is left as it is, grouping marks and all.
printf '1%s000' "$thin" | xclip -i -selection primary
sleep 0.5
got=$(primary)
[ "$got" = "1${thin}000" ] || fail "another program's selection is left alone" "got: $got"

[ -s "$home/out" ] && fail "the window printed nothing" "$(cat "$home/out")"
finish "primary selection"
