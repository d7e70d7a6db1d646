#!/usr/bin/env bash
# firststart_test.sh PROGRAM
# The language of the very first start follows the system's among the window's languages
# (English for any other); once the user's settings hold a language, that choice stays
# whatever the locale. The window program runs on a private Xvfb display with a fresh home
# each time; Ctrl+H opens its history, whose title shows the language on the screen, and
# SIGTERM ends it, which saves as a close does.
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
# prints the title of its history window and the language it saved, as "title|language".
shown_and_saved_language() { # name settings locale...
    local home="$work/$1" settings=$2 first main title=
    shift 2
    mkdir -p "$home/.config/tarnivox" "$home/start"
    chmod 700 "$home"
    printf '%s' "$settings" >"$home/.config/tarnivox/settings.ini"
    (cd "$home/start" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u QT_QPA_PLATFORM \
        -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CONFIG_DIRS HOME="$home" \
        XDG_RUNTIME_DIR="$home" DISPLAY="$display" "${sanitizer[@]}" "$@" "$program" \
        >"$home/out" 2>&1) &
    first=$!
    main=$(timeout 30 env DISPLAY="$display" xdotool search --sync --onlyvisible --pid "$first" \
        2>/dev/null | head -n1)
    if [ -z "$main" ]; then
        kill "$first" 2>/dev/null
        echo "no window: $(cat "$home/out")"
        return
    fi
    DISPLAY="$display" xdotool windowfocus --sync "$main" key ctrl+h
    for _ in $(seq 100); do
        for shown in $(DISPLAY="$display" xdotool search --onlyvisible --pid "$first"); do
            [ "$shown" != "$main" ] && title=$(DISPLAY="$display" xdotool getwindowname "$shown")
        done
        [ -n "$title" ] && break
        sleep 0.1
    done
    kill -TERM "$first"
    wait "$first"
    printf '%s|%s\n' "${title:-no history window}" \
        "$(sed -n 's/^language=//p' "$home/.config/tarnivox/settings.ini")"
}

chmod 700 "$work"
automatic=$'[main]\nautoCheckForUpdates=false\n'
english='Calculation history'
dutch='Geschiedenis van berekeningen'
german='Berechnungsverlauf'
french='Historique des calculs'
spanish='Historial de cálculos'
while IFS='|' read -r name settings locale title expected; do
    settings=${settings//\\n/$'\n'}
    # shellcheck disable=SC2086
    actual=$(shown_and_saved_language "$name" "$settings" $locale)
    [ "$actual" = "$title|$expected" ] ||
        fail "$name" "expected: $title|$expected"$'\n'"actual:   $actual"
done <<EOF
dutch first start|${automatic//$'\n'/\\n}|LANG=nl_NL.UTF-8|$dutch|nl
belgian dutch first start|${automatic//$'\n'/\\n}|LANG=nl_BE.UTF-8|$dutch|nl
messages language decides|${automatic//$'\n'/\\n}|LANG=en_US.UTF-8 LC_MESSAGES=nl_NL.UTF-8|$dutch|nl
german first start|${automatic//$'\n'/\\n}|LANG=de_DE.UTF-8|$german|de
austrian german first start|${automatic//$'\n'/\\n}|LANG=de_AT.UTF-8|$german|de
all categories decide over LANG|${automatic//$'\n'/\\n}|LANG=en_US.UTF-8 LC_ALL=de_DE.UTF-8|$german|de
french first start|${automatic//$'\n'/\\n}|LANG=fr_FR.UTF-8|$french|fr
spanish first start|${automatic//$'\n'/\\n}|LANG=es_ES.UTF-8|$spanish|es
english first start|${automatic//$'\n'/\\n}|LANG=en_GB.UTF-8|$english|en
other language first start|${automatic//$'\n'/\\n}|LANG=pt_BR.UTF-8|$english|en
plain C locale|${automatic//$'\n'/\\n}|LANG=C|$english|en
english choice kept under a dutch locale|[main]\nlanguage=en\nautoCheckForUpdates=false\n|LANG=nl_NL.UTF-8|$english|en
dutch choice kept under an english locale|[main]\nlanguage=nl\nautoCheckForUpdates=false\n|LANG=en_US.UTF-8|$dutch|nl
german choice kept under a dutch locale|[main]\nlanguage=de\nautoCheckForUpdates=false\n|LANG=nl_NL.UTF-8|$german|de
EOF

finish "first start"
