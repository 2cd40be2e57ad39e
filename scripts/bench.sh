#!/usr/bin/env bash
# Builds in release mode (build-release/) and runs every benchmark, each figure beside its floor
# measured in the same run; the output also goes to build-release/bench-results.txt.
#   scripts/bench.sh [runs of the whole-process benchmark]     (default: 20)
# The window and process benchmarks run on a virtual X display (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
bash scripts/deps.sh
# GCC 12 warns falsely of overlapping copies in std::string at -O3 (its -Wrestrict); the
# release build keeps every other warning an error.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOVI_WERROR=ON -DTOVI_BENCHMARKS=ON \
    -DCMAKE_CXX_FLAGS=-Wno-restrict >/dev/null
cmake --build build-release -j"$(nproc)" >/dev/null
bench=build-release/bench
program=build-release/program
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/tovi-bench-run-XXXXXX)}
display=(xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96")
{
    echo "== $(date -u '+%Y-%m-%d %H:%M') UTC, $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    "$bench/catalogue_bench"
    "$bench/game_start_bench"
    "${display[@]}" "$bench/window_bench"
    "${display[@]}" "$bench/process_bench" "$program/tovi" "$program/tovi-keeper" \
        "$bench/bare_window" "$bench/launcher_memory" "$runs"
} 2>&1 | grep -v XDG_RUNTIME_DIR | tee build-release/bench-results.txt
