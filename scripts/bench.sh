#!/usr/bin/env bash
# Builds in release mode (build-release/) and runs every benchmark: each row of the speed table
# in one run, its figure beside its floor measured by turns (see bench/); the output also goes
# to build-release/bench-results.txt.
#   scripts/bench.sh [ROUNDS]    rounds of each whole-process row (default: 20)
# The timed processes run on the processors TOVI_BENCH_CORES names (default 11,12) and the
# virtual X display (xvfb-run) on TOVI_BENCH_X_CORES (default 13), in taskset's list form; set
# both empty to run unpinned. Run as root, the benchmarks and the display run under the
# real-time scheduler (chrt -f 10), so that builds beside them on the same cores neither delay
# their wake-ups nor take their slices; TOVI_BENCH_REALTIME=0 runs them as they are started.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
cores=${TOVI_BENCH_CORES-11,12}
xcores=${TOVI_BENCH_X_CORES-13}
realtime=${TOVI_BENCH_REALTIME-1}
bash scripts/deps.sh
# GCC 12 warns falsely of overlapping copies in std::string at -O3 (its -Wrestrict); the
# release build keeps every other warning an error.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOVI_WERROR=ON -DTOVI_BENCHMARKS=ON \
    -DCMAKE_CXX_FLAGS=-Wno-restrict >/dev/null
cmake --build build-release -j8 >/dev/null
bench=build-release/bench
program=build-release/program
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/tovi-bench-run-XXXXXX)}
pin=()
[ -n "$cores" ] && pin=(--cores="$cores")
ahead=()
[ "$realtime" = 1 ] && [ "$(id -u)" = 0 ] && ahead=(chrt -f 10)
display=(xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96")
[ -n "$xcores" ] && display=(taskset -c "$xcores" "${display[@]}")
display=("${ahead[@]}" "${display[@]}")
{
    echo "== $(date -u '+%Y-%m-%d %H:%M') UTC, $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg), ${ahead[*]:-normal scheduling}"
    "${display[@]}" "$bench/process_bench" "$program/tovi" "$program/tovi-keeper" \
        "$bench/bare_window" "$bench/load_once" "$bench/window_once" --rounds="$rounds" "${pin[@]}"
    "${ahead[@]}" "$bench/catalogue_bench" "${pin[@]}"
    "${display[@]}" "$bench/window_bench" "${pin[@]}"
    "${ahead[@]}" "$bench/game_start_bench" "${pin[@]}"
    echo "== done, load average $(cut -d' ' -f1-3 /proc/loadavg)"
} 2>&1 | grep -v XDG_RUNTIME_DIR | tee build-release/bench-results.txt
