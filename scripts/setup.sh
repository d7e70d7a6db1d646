# Shared set-up of scripts/run and scripts/test: installs what the build needs and builds.
# Sourced, not run; expects $root (the checkout) and $build (the build folder).

tarnivox_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-qpa-plugins libgl-dev libgtest-dev libxcb1-dev libfontconfig-dev
    fonts-liberation python3 locales
    # Qt's own texts in Dutch (qtbase_nl.qm), loaded beside the program's catalogue.
    qt6-translations-l10n
    # Packaging and the checks of the installed tree (tests/install/).
    dpkg-dev desktop-file-utils appstream man-db file
    # The linker of the window program: it places the code a start runs together
    # (app/CMakeLists.txt); without it the program is linked by the default linker.
    lld-15
    # The benchmarks and their baselines (bench/).
    libbenchmark-dev libmuparser-dev bc
    # The installed window program on a private X display (tests/install/), the selection as
    # other programs read it (tests/session/), and the cold-start benchmark (bench/coldstart).
    xvfb xdotool x11-utils xclip
    # The window on a headless Wayland compositor (tests/session/), and the
    # Debian package checked the way the archive checks it.
    weston qt6-wayland lintian
    # The window read through the accessibility bus under Xvfb (tests/session/).
    dbus at-spi2-core python3-pyatspi
)

tarnivox_install() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

tarnivox_build() {
    cmake -S "$root" -B "$build" -G Ninja "$@"
    cmake --build "$build"
}
