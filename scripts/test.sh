#!/usr/bin/env bash
# Sets up everything, builds, and runs every test; then builds and runs them all again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes each reader for 30 s (FUZZ_SECONDS).
# Exits non-zero on any failure or finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300

bash scripts/build.sh sanitized
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 300
bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}" build-asan
