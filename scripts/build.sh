#!/usr/bin/env bash
# Configures and builds; the ready program folder is <build folder>/program.
#   build.sh             everything, the tests and benchmarks too, into build/, warnings errors
#   build.sh sanitized   the same into build-asan/ with clang, under AddressSanitizer and
#                        UndefinedBehaviorSanitizer, together with the fuzz targets
#   build.sh user        the programs alone, optimised, into build-user/: a user's install
#                        (`cmake --install build-user --strip`) needs nothing of the tests
set -euo pipefail
cd "$(dirname "$0")/.."
develop=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVI_WERROR=ON -DBUILD_TESTING=ON -DTOVI_BENCHMARKS=ON)
case "${1:-}" in
    "") dir=build options=("${develop[@]}") ;;
    sanitized) dir=build-asan options=("${develop[@]}" -DCMAKE_CXX_COMPILER=clang++ -DTOVI_SANITIZE=ON) ;;
    # A compiler's false warning at full optimisation must not stop a user's build; GCC 12's
    # of overlapping copies in std::string at -O3 (-Wrestrict) is not even shown.
    user) dir=build-user options=(-DCMAKE_BUILD_TYPE=Release -DTOVI_WERROR=OFF -DBUILD_TESTING=OFF
                                  -DTOVI_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS=-Wno-restrict) ;;
    *) echo "usage: build.sh [sanitized|user]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
