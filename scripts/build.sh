#!/usr/bin/env bash
# Configures and builds everything into build/; the ready program folder is build/program.
# `bash scripts/build.sh sanitized` builds the same into build-asan/ with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer, together with the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    "") dir=build options=() ;;
    sanitized) dir=build-asan options=(-DCMAKE_CXX_COMPILER=clang++ -DTOVI_SANITIZE=ON) ;;
    *) echo "usage: build.sh [sanitized]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVI_WERROR=ON -DBUILD_TESTING=ON \
    -DTOVI_BENCHMARKS=ON "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
