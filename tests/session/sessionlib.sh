# What the session tests share (sourced by them): failed checks counted by fail, a comparison
# (check) and a bounded wait (wait_for), the options a sanitizer build needs, a private Xvfb
# display, and the ending that reports the count.

failures=0
fail() { # what [details]
    printf 'FAIL %s\n' "$1" >&2
    [ $# -gt 1 ] && printf '%s\n' "$2" | sed 's/^/  /' >&2
    failures=$((failures + 1))
}

# In a sanitizer build: the X keyboard library hands strndup a buffer without a final zero
# byte, which strict string checks report although strndup stops at the length it is given
# (see tests/install/installtest.sh). An empty list elsewhere.
sanitizer=()
if [ -n "${ASAN_OPTIONS:-}" ]; then
    sanitizer=(ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0")
fi

check() { # what expected actual
    [ "$2" = "$3" ] || fail "$1" "expected: $2"$'\n'"actual:   $3"
}
# Waits up to $1 tenths of a second for the command after it to succeed (a function when what
# it checks must be looked at again each time).
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts Xvfb on a free display number, noted in $work/display; sets server (its process)
# and display (":N"). Exits the test when no display came up.
start_private_display() {
    Xvfb -displayfd 9 -screen 0 800x600x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    display=":$(head -n1 "$work/display")"
    [ "$display" != ":" ] || { echo "FAIL Xvfb started" >&2; exit 1; }
}

# Ends the test: status 1 when a check failed, else a line saying that all passed.
finish() { # name
    if [ "$failures" -gt 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "$1: all checks passed"
}
