#!/usr/bin/env bash
# firststart_test.sh PROGRAM
# The language of the very first start follows the system's (Dutch under a Dutch locale,
# English otherwise); once the user's settings hold a language, that choice stays whatever
# the locale. The window program runs on a private Xvfb display with a fresh home each time
# and is ended with SIGTERM, which saves as a close does.
# Skips (status 77) with a message when Xvfb or xdotool is not installed.
set -u
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/sessionlib.sh"
for needed in Xvfb xdotool; do
    command -v "$needed" >/dev/null || { echo "SKIP: $needed is not installed"; exit 77; }
done
work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_private_display

# Runs the window once in a home holding settings (may be empty) under the given locale and
# prints the language it saved.
saved_language() { # name settings locale...
    local home="$work/$1" settings=$2 first
    shift 2
    mkdir -p "$home/.config/tarnivox" "$home/start"
    chmod 700 "$home"
    printf '%s' "$settings" >"$home/.config/tarnivox/settings.ini"
    (cd "$home/start" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u QT_QPA_PLATFORM \
        -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CONFIG_DIRS HOME="$home" \
        XDG_RUNTIME_DIR="$home" DISPLAY="$display" "${sanitizer[@]}" "$@" "$program" \
        >"$home/out" 2>&1) &
    first=$!
    if ! timeout 30 env DISPLAY="$display" xdotool search --sync --onlyvisible --pid "$first" \
        >/dev/null 2>&1; then
        kill "$first" 2>/dev/null
        echo "no window: $(cat "$home/out")"
        return
    fi
    kill -TERM "$first"
    wait "$first"
    sed -n 's/^language=//p' "$home/.config/tarnivox/settings.ini"
}

chmod 700 "$work"
automatic=$'[main]\nautoCheckForUpdates=false\n'
while IFS='|' read -r name settings locale expected; do
    settings=${settings//\\n/$'\n'}
    # shellcheck disable=SC2086
    actual=$(saved_language "$name" "$settings" $locale)
    [ "$actual" = "$expected" ] || fail "$name" "expected: $expected"$'\n'"actual:   $actual"
done <<EOF
dutch first start|${automatic//$'\n'/\\n}|LANG=nl_NL.UTF-8|nl
belgian dutch first start|${automatic//$'\n'/\\n}|LANG=nl_BE.UTF-8|nl
messages language decides|${automatic//$'\n'/\\n}|LANG=en_US.UTF-8 LC_MESSAGES=nl_NL.UTF-8|nl
english first start|${automatic//$'\n'/\\n}|LANG=en_GB.UTF-8|en
other language first start|${automatic//$'\n'/\\n}|LANG=de_DE.UTF-8|en
plain C locale|${automatic//$'\n'/\\n}|LANG=C|en
english choice kept under a dutch locale|[main]\nlanguage=en\nautoCheckForUpdates=false\n|LANG=nl_NL.UTF-8|en
dutch choice kept under an english locale|[main]\nlanguage=nl\nautoCheckForUpdates=false\n|LANG=en_US.UTF-8|nl
EOF

finish "first start"
