#!/usr/bin/env bash
# Times the console front-end on 100,000 lines of standard input against `bc -l` on the same
# lines, and prints our time divided by bc's (processor time, user plus system, which the
# load of other programs disturbs least; wall-clock time is shown beside it).
#   bench/cli_vs_bc.sh [PATH-TO-TARNIVOX-CLI]     (default: build/run/tarnivox-cli)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${1:-$root/build/run/tarnivox-cli}
lines=${LINES_COUNT:-100000}
command -v bc >/dev/null || { echo "bc is not installed" >&2; exit 2; }
[ -x "$cli" ] || { echo "no tarnivox-cli at $cli" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sums, products and quotients of whole numbers with bracket groups that are never 0, the same
# text for both programs; a fixed seed makes every run read the same lines.
awk -v n="$lines" 'BEGIN {
    srand(1)
    split("+ - * /", op, " ")
    for (i = 0; i < n; i++) {
        line = int(rand() * 999) + 1
        terms = int(rand() * 5) + 2
        for (k = 0; k < terms; k++) {
            if (rand() < 0.7)
                term = int(rand() * 999) + 1
            else
                term = "(" (int(rand() * 99) + 1) (rand() < 0.5 ? "+" : "*") (int(rand() * 99) + 1) ")"
            line = line op[int(rand() * 4) + 1] term
        }
        print line
    }
}' >"$work/lines"

# best of three: processor seconds and wall seconds of one run of "$@" on the lines
measure() {
    local best_cpu="" best_wall="" run
    for run in 1 2 3; do
        local start end times
        start=$(date +%s.%N)
        times=$( { /usr/bin/env bash -c 'TIMEFORMAT="%U %S"; time "$@" <"$0" >/dev/null 2>&1 || true' \
                   "$work/lines" "$@"; } 2>&1 )
        end=$(date +%s.%N)
        local cpu wall
        cpu=$(echo "$times" | awk '{ print $1 + $2 }')
        wall=$(echo "$end - $start" | bc -l)
        if [ -z "$best_cpu" ] || [ "$(echo "$cpu < $best_cpu" | bc -l)" = 1 ]; then
            best_cpu=$cpu
            best_wall=$wall
        fi
    done
    echo "$best_cpu $best_wall"
}

read -r ours_cpu ours_wall < <(measure "$cli")
read -r bc_cpu bc_wall < <(measure bc -l)
printf '%-14s %10s %10s\n' "$lines lines" "cpu s" "wall s"
printf '%-14s %10.3f %10.3f\n' "tarnivox-cli" "$ours_cpu" "$ours_wall"
printf '%-14s %10.3f %10.3f\n' "bc -l" "$bc_cpu" "$bc_wall"
printf 'tarnivox-cli / bc: %.2fx processor time, %.2fx wall time\n' \
    "$(echo "$ours_cpu / $bc_cpu" | bc -l)" "$(echo "$ours_wall / $bc_wall" | bc -l)"
