#!/usr/bin/env bash
# toggle_test.sh PROGRAM x11|wayland
# The key that summons the window, as a desktop runs it: "PROGRAM --toggle" started again and
# again, each start handing over and ending at once, with a fresh home and its own runtime
# folder. On X11 the window runs on a private Xvfb display; on Wayland on a Weston compositor
# with a seat (keyboard and pointer), which Weston's headless backend lacks: its X11 backend,
# itself on a private Xvfb display. Keys are typed with xdotool, on Wayland into Weston's own
# window, which hands them to the Wayland window that has the keyboard.
#   - with none running, --toggle starts the window, which stays up;
#   - on X11, with the window behind another (a second program on other files, given the
#     keyboard), --toggle brings it to the front with the keyboard;
#   - when it is the active window, --toggle hides it; the program runs on;
#   - --toggle again shows it in its place, active, with the keyboard in the input line even
#     when another control had it, and the line keeps the text typed before: keys typed then
#     finish the expression;
#   - --toggle once more hides it again;
#   - on X11, a press that a launcher made with a start-up id ends the launcher's feedback: the
#     running window reports that start complete to the root window (seen with xev), once.
# A window is active on X11 when it has the input focus; on Wayland when the compositor gave it
# the keyboard (the last wl_keyboard event for it an enter, as WAYLAND_DEBUG shows).
# Skips (status 77) with a message when a part it needs is not installed.
set -u
program=$1
platform=$2
source "$(dirname "${BASH_SOURCE[0]}")/sessionlib.sh"
skip=77
case $platform in
x11) needed=(Xvfb xdotool xwininfo xev) ;;
wayland) needed=(Xvfb xdotool weston) ;;
*) echo "usage: toggle_test.sh PROGRAM x11|wayland" >&2; exit 2 ;;
esac
for tool in "${needed[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $skip; }
done
if [ "$platform" = wayland ]; then
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    [ -e "$plugins/platforms/libqwayland-generic.so" ] ||
        { echo "SKIP: Qt's Wayland platform plugin (qt6-wayland) is not installed"; exit $skip; }
fi

work=$(mktemp -d)
server=
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

runtime="$work/runtime" home="$work/home" start="$work/start" other="$work/other"
mkdir -m 700 "$runtime"
mkdir -p "$home/.config/tarnivox" "$start" "$other"
settings=$'[main]\nlanguage=en\nautoCheckForUpdates=false\n'
printf '%s' "$settings" >"$home/.config/tarnivox/settings.ini"
# A portable folder: a program started there keeps its own files and runs beside the first.
printf '%s' "$settings" >"$other/settings.ini"

# The other platform's display is unset.
other_display=WAYLAND_DISPLAY
[ "$platform" = wayland ] && other_display=DISPLAY
environment=(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CONFIG_DIRS -u QT_PLUGIN_PATH
    -u QT_QPA_PLATFORM_PLUGIN_PATH -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID
    -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u $other_display LANG=C.UTF-8 HOME="$home"
    XDG_RUNTIME_DIR="$runtime")
start_private_display
if [ "$platform" = x11 ]; then
    environment+=(DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=x11)
else
    socket=tarnivox-toggle
    DISPLAY=$display XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman \
        --socket=$socket --idle-time=0 --width=1024 --height=768 --log="$work/weston.log" \
        >/dev/null 2>&1 &
    pids+=($!)
    compositor_window() {
        DISPLAY=$display xdotool search --class 'Weston Compositor' 2>/dev/null | head -n1 | grep .
    }
    wait_for 200 test -S "$runtime/$socket" && wait_for 100 compositor_window >/dev/null || {
        fail "Weston starts" "$(cat "$work/weston.log" 2>/dev/null)"
        exit 1
    }
    # Keys typed on the display go to Weston, which gives them to its active window.
    DISPLAY=$display xdotool windowfocus --sync "$(compositor_window)"
    environment+=(WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
        XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client)
fi
environment+=("${sanitizer[@]}")

# One press of the key: a start with --toggle that hands over and ends with status 0, silent.
# Its standard error goes to a log of its own, as WAYLAND_DEBUG writes there.
presses=0
press() { # what [NAME=value...]
    local what=$1
    shift
    presses=$((presses + 1))
    (cd "$start" && exec timeout 20 "${environment[@]}" "$@" "$program" --toggle \
        >"$work/press$presses.out" 2>"$work/press$presses.err")
    check "$what: the start ends with status 0" "0" "$?"
    check "$what: the start prints nothing" "" "$(cat "$work/press$presses.out")"
}

# Starts the program in a folder, standard error (and WAYLAND_DEBUG's log) to a file; sets
# started (its process).
start_program() { # folder log [option]
    local folder=$1 log=$2
    shift 2
    (cd "$folder" && exec "${environment[@]}" "$program" "$@" 2>"$log") &
    started=$!
    pids+=($started)
}

# X11: the window of a process (its one visible top-level), "" when none is mapped.
visible_window() { # pid
    DISPLAY=$display xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1
}
# X11: where the window lies, "x,y widthxheight".
window_place() { # window
    DISPLAY=$display xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x "," y " " w "x" h }'
}

# The state of a program's window: "hidden", "shown" or "shown active".
window_state() { # pid log
    if [ "$platform" = x11 ]; then
        local window
        window=$(visible_window "$1")
        if [ -z "$window" ]; then
            echo hidden
        elif [ "$(DISPLAY=$display xdotool getwindowfocus 2>/dev/null)" = "$window" ]; then
            echo shown active
        else
            echo shown
        fi
        return
    fi
    # Wayland, from the client side of the protocol: a top-level made and not destroyed
    # since, and the keyboard entered and not left since.
    /usr/bin/python3 - "$2" <<'EOF'
import re, sys
mapped, active = False, False
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    if re.search(r"-> xdg_surface@\d+\.get_toplevel\(", line):
        mapped = True
    elif re.search(r"-> xdg_toplevel@\d+\.destroy\(", line):
        mapped, active = False, False
    elif re.search(r"wl_keyboard@\d+\.enter\(", line):
        active = True
    elif re.search(r"wl_keyboard@\d+\.leave\(", line):
        active = False
print(("shown" if mapped else "hidden") + (" active" if active else ""))
EOF
}
first_state_is() { # state
    [ "$(window_state "$first" "$work/first.log")" = "$1" ]
}
first_maps() {
    [ "$(window_state "$first" "$work/first.log")" != hidden ]
}
second_maps() {
    [ -n "$(visible_window "$second")" ]
}
# Waits up to 5 s for the first window to be in the state; fails with what when it is not.
expect_state() { # state what
    wait_for 50 first_state_is "$1" ||
        fail "$2" "expected: $1"$'\n'"actual:   $(window_state "$first" "$work/first.log")"
}
type_keys() { # text
    DISPLAY=$display xdotool type --delay 60 "$1"
}

# What is sent to the root window, where launchers hear of starts that are complete.
if [ "$platform" = x11 ]; then
    DISPLAY=$display stdbuf -oL xev -root -event property >"$work/root.log" 2>&1 &
    pids+=($!)
fi
# The pieces of start-up messages sent so far: "begin" for the first of a message, "more" for
# the others, one a line.
startup_pieces() {
    sed -n 's/.*(_NET_STARTUP_INFO_BEGIN).*/begin/p; s/.*(_NET_STARTUP_INFO).*/more/p' \
        "$work/root.log"
}

# 1. With none running, the key starts the window.
start_program "$start" "$work/first.log" --toggle
first=$started
wait_for 300 first_maps || {
    fail "with none running, --toggle starts the window" "$(tail -n 20 "$work/first.log")"
    exit 1
}
sleep 1

# 2. X11: behind another window that has the keyboard, the key brings it to the front with the
# keyboard. (A Wayland window cannot take the keyboard from another without the compositor's
# activation protocol, which this Weston does not offer; there the started window has it.)
if [ "$platform" = x11 ]; then
    start_program "$other" "$work/other.log"
    second=$started
    wait_for 300 second_maps ||
        { fail "a second window on other files maps" "$(cat "$work/other.log")"; exit 1; }
    DISPLAY=$display xdotool windowfocus --sync "$(visible_window "$second")"
    expect_state "shown" "the window is behind another"
    press "behind another window"
fi
expect_state "shown active" "the window is in front with the keyboard"
[ "$platform" = x11 ] && place=$(window_place "$(visible_window "$first")")
type_keys 't=1+'
# The keyboard leaves the line for the next control; the summoned window gives it back.
DISPLAY=$display xdotool key Tab
sleep 0.5

# 3. The active window hides; its program runs on.
press "the active window"
expect_state "hidden" "--toggle hides the active window"
check "the hidden window's program runs on" "yes" "$(kill -0 "$first" 2>/dev/null && echo yes)"

# 4. Shown again, in its place, with the keyboard in the line after the text typed before. On
# X11 the press comes from a launcher with a start-up id, which the window reports complete:
# "remove: ID=tarnivox-test-toggle_TIME1" and its final zero byte, in two pieces of 20 bytes.
if [ "$platform" = x11 ]; then
    check "no start-up message before" "" "$(startup_pieces)"
    press "the hidden window" DESKTOP_STARTUP_ID=tarnivox-test-toggle_TIME1
else
    press "the hidden window"
fi
expect_state "shown active" "--toggle shows the hidden window with the keyboard"
[ "$platform" = x11 ] &&
    check "the window keeps its place" "$place" "$(window_place "$(visible_window "$first")")"
type_keys '41'
DISPLAY=$display xdotool key Return
sleep 0.5

# 5. And hides again.
press "the window shown again"
expect_state "hidden" "--toggle hides the window again"
[ "$platform" = x11 ] && check "the start-up id's start is reported complete, once" \
    $'begin\nmore' "$(startup_pieces)"

# What was typed over the presses is one expression, calculated.
kill -TERM "$first"
wait "$first"
check "the window ends with status 0 on SIGTERM" "0" "$?"
check "the line kept its text and took the keys: t=1+41 was calculated" 'history0=t\=1+41' \
    "$(grep '^history0=' "$home/.config/tarnivox/settings.ini")"
check "its result" "result0=42" "$(grep '^result0=' "$home/.config/tarnivox/settings.ini")"

finish "toggle on $platform"
