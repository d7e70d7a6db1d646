#!/usr/bin/env bash
# installtest.sh tree|deb SOURCE BUILD CMAKE CPACK
#   tree: installs the build under a temporary prefix (with a blank in it) and staged with
#         DESTDIR, checks every file is where it belongs, validates the desktop entry, the
#         metainfo and the manual pages, runs the installed console program from an
#         unrelated folder, and starts the installed window program twice as a user would
#         from the menu (an empty folder, a fresh home, no network) on a private Xvfb display.
#   deb:  makes the Debian package with cpack, checks its control fields, unpacks it and runs
#         the unpacked console program.
set -u
case_name=$1 source=$2 build=$3 cmake=$4 cpack=$5
app_id=org.tarnivox.Tarnivox
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    printf 'FAIL %s\n' "$1" >&2
    [ $# -gt 1 ] && printf '%s\n' "$2" | sed 's/^/  /' >&2
    failures=$((failures + 1))
}

check() { # what expected actual
    [ "$2" = "$3" ] || fail "$1" "expected: $2"$'\n'"actual:   $3"
}

# The files of an installed tree below root/prefix (prefix without its leading slash).
check_tree() { # root
    local root=$1 size page
    for file in bin/tarnivox bin/tarnivox-cli; do
        [ -f "$root/$file" ] && [ -x "$root/$file" ] || fail "$file is an executable file"
    done
    for file in share/tarnivox/lang_en.qm share/tarnivox/lang_nl.qm \
        share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
        share/man/man1/tarnivox.1.gz share/man/man1/tarnivox-cli.1.gz \
        share/icons/hicolor/scalable/apps/$app_id.svg share/doc/tarnivox/copyright \
        share/doc/tarnivox/changelog.Debian.gz; do
        [ -s "$root/$file" ] || fail "$file is installed"
    done
    # Every page and picture of the manual, whatever help/ holds.
    for page in "$source"/help/*.html "$source"/help/*.png; do
        [ -e "$page" ] || continue
        cmp -s "$page" "$root/share/tarnivox/help/${page##*/}" ||
            fail "help/${page##*/} is installed as it is in the sources"
    done
    for size in 16 24 32 48 64 128 256; do
        check "icon of ${size}x$size" "PNG image data, $size x $size" \
            "$(file -b "$root/share/icons/hicolor/${size}x$size/apps/$app_id.png" | cut -d, -f1-2)"
    done
    # Nothing is left over from the build folder: no search path into it, no stray file.
    local paths
    paths=$(readelf -d "$root/bin/tarnivox" "$root/bin/tarnivox-cli" | grep -E 'RPATH|RUNPATH')
    check "no library search path in the programs" "" "$paths"
    # The update checker is a module of its own in a private library folder, with the entry
    # point the window calls; the window program itself does not need the network library.
    local modules
    modules=$(cd "$root" && find lib* -path '*/tarnivox/tarnivox-updatecheck.so' 2>/dev/null)
    check "one update checker module below lib" "1" "$(grep -c . <<<"$modules")"
    nm -D --defined-only "$root/${modules%%$'\n'*}" 2>/dev/null | grep -qw tarnivoxCreateUpdateChecker ||
        fail "the module exports its entry point"
    readelf -d "$root/bin/tarnivox" | grep NEEDED | grep -q Network &&
        fail "the window program starts without the network library"
}

# The console program from an unrelated folder, which it leaves as it found it.
check_cli() { # cli
    local cli=$1
    mkdir -p "$work/elsewhere"
    check "installed console program" "0xff
0x400" "$(cd "$work/elsewhere" && "$cli" -o hex 255 '2^10' 2>&1)"
    check "installed console program on standard input" "13:15:00" \
        "$(cd "$work/elsewhere" && echo '12:30+0:45' | "$cli" -o time 2>&1)"
    check "version" "tarnivox-cli 2.1.1.4" "$(cd "$work/elsewhere" && "$cli" --version 2>&1)"
    check "nothing written in the current folder" "" "$(ls -A "$work/elsewhere")"
}

# The window program started from an empty folder with a fresh home: it shows its window and no
# box (the update check fails without a network and says nothing), a second start hands over to
# it and ends with status 0, and on SIGTERM it saves into ~/.config/tarnivox and
# ~/.local/share/tarnivox, leaving the start folder empty.
check_window() { # program
    local program=$1 home="$work/home" start="$work/start" display first status windows
    mkdir -p "$home" "$start"
    Xvfb -displayfd 9 -screen 0 800x600x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
    local server=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    display=":$(head -n1 "$work/display")"
    [ "$display" != ":" ] || { fail "Xvfb started"; kill "$server"; return; }
    # Without a network of its own the update check fails at once and reaches no server.
    local isolated=()
    unshare -n true 2>/dev/null && isolated=(unshare -n)
    local environment=(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR
        -u QT_QPA_PLATFORM HOME="$home" DISPLAY="$display")
    # In a sanitizer build: the X keyboard library hands strndup a buffer without a final zero
    # byte, which strict string checks report although strndup stops at the length it is given.
    # The last setting of a sanitizer option wins.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        environment+=(ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0")
    fi

    (cd "$start" && exec "${isolated[@]}" "${environment[@]}" "$program") &
    first=$!
    windows=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$first" 2>/dev/null)
    [ -n "$windows" ] || fail "the window program shows its window"
    # The program's icon, as the desktop reads it from the window, in each of its sizes.
    local icons
    icons=$(DISPLAY=$display xprop -id "$(head -n1 <<<"$windows")" _NET_WM_ICON 2>&1 |
        grep -o 'Icon ([0-9]* x [0-9]*)' | sort -V | tr '\n' ' ')
    check "window icon sizes" "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " \
        "$icons"
    grep -q libQt6Network "/proc/$first/maps" 2>/dev/null &&
        fail "no network library loaded while the window starts"
    # Time for the automatic update check (a few seconds after the start) to load its module,
    # to fail and for any box to show.
    sleep 6
    grep -F "$(dirname "$(dirname "$program")")/lib" "/proc/$first/maps" 2>/dev/null |
        grep -q tarnivox-updatecheck.so ||
        fail "the automatic check loads the installed module" "$(grep -i tarnivox "/proc/$first/maps")"
    check "one window, no box, at first start" "1" \
        "$(DISPLAY=$display xdotool search --onlyvisible --pid "$first" 2>/dev/null | wc -l)"

    (cd "$start" && timeout 20 "${isolated[@]}" "${environment[@]}" "$program")
    check "a second start ends with status 0" "0" "$?"
    sleep 0.5
    check "the first program still runs" "yes" "$(kill -0 "$first" 2>/dev/null && echo yes)"
    check "still one window after the second start" "1" \
        "$(DISPLAY=$display xdotool search --onlyvisible --pid "$first" 2>/dev/null | wc -l)"

    kill -TERM "$first"
    wait "$first"
    check "the window program ends with status 0 on SIGTERM" "0" "$?"
    kill "$server"
    wait "$server" 2>/dev/null
    check "nothing written into the start folder" "" "$(ls -A "$start")"
    grep -q '^autoCheckForUpdates=true$' "$home/.config/tarnivox/settings.ini" 2>/dev/null ||
        fail "settings.ini saved in ~/.config/tarnivox" "$(find "$home" "$start" 2>&1)"
    [ -f "$home/.local/share/tarnivox/calcsettings" ] ||
        fail "calcsettings saved in ~/.local/share/tarnivox" "$(find "$home" "$start" 2>&1)"
}

case $case_name in
tree)
    prefix="$work/pre fix"
    out=$("$cmake" --install "$build" --prefix "$prefix" 2>&1) || fail "cmake --install" "$out"
    check_tree "$prefix"
    [ -e "$prefix/etc" ] && fail "an installation from source keeps the program's own defaults"
    check_cli "$prefix/bin/tarnivox-cli"
    check_window "$prefix/bin/tarnivox"

    # Validators: silent, or only notes that are neither errors nor warnings.
    out=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1)
    check "desktop-file-validate" "" "$out"
    out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
        fail "appstreamcli validate" "$out"
    grep -qE '^[EW]:' <<<"$out" && fail "appstreamcli validate: errors or warnings" "$out"
    # A key of a group: group_key GROUP KEY prints the lines KEY=... of [GROUP].
    group_key() {
        sed -n "/^\[$1\]\$/,/^\[/{/^$2=/p}" "$prefix/share/applications/$app_id.desktop"
    }
    check "desktop entry runs the installed program" "Exec=tarnivox" \
        "$(group_key 'Desktop Entry' Exec)"
    # The action that a key summoning the window runs, named in both languages.
    check "desktop entry offers the toggle" "Actions=Toggle;" "$(group_key 'Desktop Entry' Actions)"
    check "the toggle runs the installed program" "Exec=tarnivox --toggle" \
        "$(group_key 'Desktop Action Toggle' Exec)"
    check "the toggle is named in English and Dutch" \
        "Name=Show or Hide"$'\n'"Name[nl]=Tonen of verbergen" \
        "$(group_key 'Desktop Action Toggle' 'Name\(\[[a-z_]*\]\)\?')"
    check "desktop entry names the installed icon" "Icon=$app_id" \
        "$(grep '^Icon=' "$prefix/share/applications/$app_id.desktop")"
    # Launchers make an activation token for the start, which a second start hands over.
    check "desktop entry asks for start-up notification" "StartupNotify=true" \
        "$(grep '^StartupNotify=' "$prefix/share/applications/$app_id.desktop")"
    check "metainfo states the licence" "1" \
        "$(grep -c '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$app_id.metainfo.xml")"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
        "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "metainfo launches the desktop entry"
    for page in tarnivox tarnivox-cli; do
        text=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>"$work/man.err")
        check "man $page renders without warnings" "" "$(cat "$work/man.err")"
        grep -qE "^ +$page +- " <<<"$text" || fail "man $page has its NAME line" "$text"
    done

    # Staged for a package: the same tree below DESTDIR, the programs still find their way.
    out=$(DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /usr 2>&1) ||
        fail "cmake --install with DESTDIR" "$out"
    check_tree "$work/stage/usr"
    check_cli "$work/stage/usr/bin/tarnivox-cli"
    ;;
deb)
    out=$(cd "$work" && "$cpack" -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" 2>&1) ||
        fail "cpack -G DEB" "$out"
    debs=("$work"/package/tarnivox_*.deb)
    if [ ! -f "${debs[0]}" ]; then
        fail "one package made" "$out"
    else
        deb=${debs[0]}
        check "package name" "tarnivox" "$(dpkg-deb -f "$deb" Package)"
        check "section" "math" "$(dpkg-deb -f "$deb" Section)"
        check "version" "2.1.1.4-1" "$(dpkg-deb -f "$deb" Version)"
        check "recommends Qt's own Dutch texts and its Wayland plugin" \
            "qt6-translations-l10n, qt6-wayland" "$(dpkg-deb -f "$deb" Recommends)"
        [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "maintainer set"
        [ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "description set"
        depends=$(dpkg-deb -f "$deb" Depends)
        for library in libc6 libqt6core6 libqt6network6 libqt6widgets6; do
            grep -qE "(^|, )$library( |,|$)" <<<"$depends" ||
                fail "$library among the dependencies dpkg-shlibdeps found" "$depends"
        done
        dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
        check_tree "$work/root/usr"
        check_cli "$work/root/usr/bin/tarnivox-cli"
        # Besides /usr only the distribution's defaults, a configuration file that turns the
        # automatic update check off.
        stray=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' |
            grep -vxE '\./etc/(xdg/(tarnivox/(settings\.ini)?)?)?')
        check "every file below /usr or the defaults in /etc/xdg" "" "$stray"
        check "the defaults are a configuration file" "/etc/xdg/tarnivox/settings.ini" \
            "$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles 2>/dev/null)"
        grep -qx 'autoCheckForUpdates=false' "$work/root/etc/xdg/tarnivox/settings.ini" 2>/dev/null ||
            fail "the package's defaults turn the automatic check off"
        check "no maintainer scripts" "" \
            "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'post|pre')"
        [ -s "$work/root/usr/share/doc/tarnivox/copyright" ] || fail "the copyright file is installed"
        grep -q '^License: GPL-3.0+$' "$work/root/usr/share/doc/tarnivox/copyright" ||
            fail "the copyright file names the licence"
        # The archive's own check: no errors, no warnings.
        if command -v lintian >/dev/null; then
            out=$(lintian --no-tag-display-limit "$deb" 2>/dev/null)
            grep -E '^[EW]: ' <<<"$out" && fail "lintian: errors or warnings" "$out"
        else
            fail "lintian is installed (scripts/setup.sh)"
        fi
    fi
    ;;
*)
    echo "usage: installtest.sh tree|deb SOURCE BUILD CMAKE CPACK" >&2
    exit 2
    ;;
esac

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install $case_name: all checks passed"
