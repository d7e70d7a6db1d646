#!/usr/bin/env bash
# wayland_test.sh PROGRAM
# The window program on a headless Weston compositor started here, through Qt's Wayland
# platform plugin, with a fresh home and its own runtime folder:
#   - the window maps (a titled top-level surface with a buffer) and stays up;
#   - a second start ends with status 0 and the first window keeps running;
#   - the stored position survives a run on Wayland, which does not tell the program where
#     its window lies;
#   - without the platform plugin the program prints Qt's message naming it and fails.
# Skips (status 77) with a message when Weston or Qt's Wayland plugin is not installed.
set -u
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/sessionlib.sh"
skip=77
for needed in weston; do
    command -v "$needed" >/dev/null || { echo "SKIP: $needed is not installed"; exit $skip; }
done
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
[ -e "$plugins/platforms/libqwayland-generic.so" ] ||
    { echo "SKIP: Qt's Wayland platform plugin (qt6-wayland) is not installed"; exit $skip; }

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

runtime="$work/runtime" home="$work/home" start="$work/start"
mkdir -m 700 "$runtime"
mkdir -p "$home/.config/tarnivox" "$start"
socket=tarnivox-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
    --width=1024 --height=768 --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
wait_for 200 test -S "$runtime/$socket" || {
    fail "Weston starts" "$(cat "$work/weston.log" 2>/dev/null)"
    exit 1
}

# The program as a Wayland session starts it: no X display, no network checks.
environment=(env -u DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u QT_PLUGIN_PATH
    -u QT_QPA_PLATFORM_PLUGIN_PATH -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID
    HOME="$home" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
    XDG_SESSION_TYPE=wayland)
# What a sanitizer build needs (sessionlib.sh).
environment+=("${sanitizer[@]}")

# A stored window: 420 x 127 at 123,145 on a screen 1024 pixels wide, as QWidget::saveGeometry
# writes it (version 3: frame, normal geometry, screen, states, screen width, geometry).
stored_geometry=$(/usr/bin/python3 - <<'EOF'
import base64, struct
def rect(left, top, width, height):
    return struct.pack(">iiii", left, top, left + width - 1, top + height - 1)
data = (struct.pack(">IHH", 0x1D9D0CB, 3, 0) + rect(123, 145, 420, 150) + rect(123, 168, 420, 127)
        + struct.pack(">iBBi", 0, 0, 0, 1024) + rect(123, 168, 420, 127))
print(base64.b64encode(data).decode())
EOF
)
cat >"$home/.config/tarnivox/settings.ini" <<EOF
[main]
language=en
autoCheckForUpdates=false
[window]
geometry=$stored_geometry
EOF

# The position a stored geometry gives the window (the top left corner of its normal
# geometry), or nothing.
stored_position() { # settings.ini
    /usr/bin/python3 - "$1" <<'EOF'
import base64, re, struct, sys
text = open(sys.argv[1], encoding="utf-8").read()
match = re.search(r"^geometry=(\S+)$", text, re.M)
if match:
    data = base64.b64decode(match.group(1))
    left, top = struct.unpack(">ii", data[24:32])
    print("%d,%d" % (left, top))
EOF
}

# 1. The window maps and stays up. The client side of the protocol (WAYLAND_DEBUG) shows the
# top-level surface getting its title and a buffer.
(cd "$start" && exec "${environment[@]}" WAYLAND_DEBUG=client "$program" 2>"$work/first.log") &
first=$!
pids+=($first)
mapped() {
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Tarnivox")' "$work/first.log" &&
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@[0-9]*' "$work/first.log"
}
wait_for 300 mapped || fail "the window maps on Wayland" "$(grep -v '^\[' "$work/first.log" | head -20)"
sleep 2
check "the window stays up" "yes" "$(kill -0 "$first" 2>/dev/null && echo yes)"
# The size limits the compositor is told hold the window as drawn, decorations included: the
# last maximum height announced is no less than the height of the window's geometry.
limits() {
    local max geometry
    max=$(grep -o 'xdg_toplevel@[0-9]*\.set_max_size([0-9]*, [0-9]*)' "$work/first.log" | tail -n1 |
        sed 's/.*, \([0-9]*\))/\1/')
    geometry=$(grep -o 'xdg_surface@[0-9]*\.set_window_geometry([0-9-]*, [0-9-]*, [0-9]*, [0-9]*)' \
        "$work/first.log" | tail -n1 | sed 's/.*, \([0-9]*\))/\1/')
    [ -n "$max" ] && [ -n "$geometry" ] || { echo "no limits announced"; return; }
    if [ "$max" -eq 0 ] || [ "$max" -ge "$geometry" ]; then
        echo "fits"
    else
        echo "maximum height $max below the window's height $geometry"
    fi
}
check "the announced maximum height holds the decorated window" "fits" "$(limits)"

# 2. A second start, as a launcher makes it with an activation token, hands over and ends.
(cd "$start" && exec timeout 20 "${environment[@]}" XDG_ACTIVATION_TOKEN=tarnivox-token-1 \
    "$program" 2>"$work/second.log")
check "a second start ends with status 0" "0" "$?"
check "the second start prints nothing" "" "$(cat "$work/second.log")"
sleep 0.5
check "the first window still runs" "yes" "$(kill -0 "$first" 2>/dev/null && echo yes)"

# 3. The stored position survives: Wayland places the window itself and the program never
# learns where, so what it saves keeps the position it had.
kill -TERM "$first"
timeout 20 tail --pid="$first" -f /dev/null
wait "$first"
check "the window ends with status 0 on SIGTERM" "0" "$?"
check "the stored position survives a run on Wayland" "123,168" \
    "$(stored_position "$home/.config/tarnivox/settings.ini")"
grep -q '^geometry=' "$home/.config/tarnivox/settings.ini" ||
    fail "the geometry is still stored" "$(cat "$home/.config/tarnivox/settings.ini")"

# 4. Without the platform plugin (a Qt whose plugin folder lacks it), Qt's own messages reach
# standard error, naming the plugin, and the start fails.
mkdir -p "$work/bare/bin" "$work/bare/plugins"
cp "$program" "$work/bare/bin/"
printf '[Paths]\nPlugins=%s\n' "$work/bare/plugins" >"$work/bare/bin/qt.conf"
(cd "$start" && exec timeout 20 "${environment[@]}" "$work/bare/bin/$(basename "$program")" \
    >"$work/bare.out" 2>"$work/bare.err")
status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] ||
    fail "a start without the platform plugin fails" "status $status"
grep -q 'Could not find the Qt platform plugin "wayland"' "$work/bare.err" ||
    fail "the message names the missing plugin" "$(cat "$work/bare.err")"
grep -q 'no Qt platform plugin could be initialized' "$work/bare.err" ||
    fail "Qt's fatal message reaches standard error" "$(cat "$work/bare.err")"
check "nothing on standard output" "" "$(cat "$work/bare.out")"

finish "wayland"
