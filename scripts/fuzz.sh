#!/usr/bin/env bash
# Fuzzes every libFuzzer target of a build for a while: bash scripts/fuzz.sh [SECONDS] [BUILD].
# Each target starts from its seeds (tests/fuzz/corpus/<target> and those the build made) and
# keeps what it finds in BUILD/fuzz/<target>/ for the next run; a finding (a crash, a broken
# rule, a path outside the program folder, a leak, an input slower than 10 s) is written to
# BUILD/fuzz/findings/ and fails the run. Targets run side by side, one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=${2:-build-asan}
targets=(settings_file_fuzz group_block_fuzz play_log_fuzz command_line_fuzz cp932_fuzz
         windows_program_fuzz wine_path_fuzz old_settings_fuzz play_journal_fuzz autorun_fuzz
         disc_volume_fuzz cue_sheet_fuzz attached_images_fuzz disc_links_fuzz wine_registry_fuzz
         disc_file_fuzz left_out_fuzz keeper_request_fuzz)
mkdir -p "$build/fuzz/findings"

fuzz_one() {
    local target=$1 seconds=$2 build=$3
    local work="$build/fuzz/$target" log="$build/fuzz/$target.log"
    local seeds=(tests/fuzz/corpus/"$target")
    [ -d "$build/tests/fuzz/seeds/$target" ] && seeds+=("$build/tests/fuzz/seeds/$target")
    if [ ! -x "$build/tests/fuzz/$target" ]; then
        echo "$target: not built in $build"
        return 1
    fi
    mkdir -p "$work"
    if "$build/tests/fuzz/$target" "$work" "${seeds[@]}" -max_total_time="$seconds" \
        -timeout=10 -print_final_stats=1 -artifact_prefix="$build/fuzz/findings/$target-" \
        >"$log" 2>&1; then
        echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs in ${seconds} s, no finding"
    else
        echo "$target: FINDING, see $log"
        grep -E '^(==[0-9]+==ERROR|broken rule|a path outside|SUMMARY)' "$log" | head -5
        return 1
    fi
}
export -f fuzz_one

summary="$build/fuzz/summary.txt"
status=0
printf '%s\n' "${targets[@]}" |
    xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$@"' _ {} "$seconds" "$build" | tee "$summary" ||
    status=1
clean=$(grep -c ', no finding$' "$summary" || true)
echo "fuzz: $clean passed, $((${#targets[@]} - clean)) failed"
exit $status
