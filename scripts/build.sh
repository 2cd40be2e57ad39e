#!/usr/bin/env bash
# Configures and builds everything into build/; the ready program folder is build/program.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVI_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
