#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the launcher need. Safe to run again:
# it asks apt only when something is missing.
set -euo pipefail
packages=(
    cmake g++ make pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev
    qt6-base-dev qt6-translations-l10n libfontconfig-dev
    fonts-ipafont-gothic
    xvfb xauth xdg-utils
    # clang with its sanitizer and fuzzer runtimes, and llvm-symbolizer for their reports
    clang libclang-rt-14-dev llvm
    librsvg2-bin desktop-file-utils libglib2.0-bin
    # CD games played from their disc images without root, where udisks cannot mount them
    fuseiso
    # the tests' own CD images
    genisoimage
)
# Optional: Wine, which plays Windows games (64-bit ones: Debian's wine32:i386 for 32-bit games
# needs the i386 architecture, which the scripts do not add), and the MinGW cross compiler that
# builds the small Windows test program. Without them the tests that need them say they were
# skipped.
optional=(wine wine64 gcc-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64)

# Installs those of the given packages that are missing; fails when apt does.
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

install_missing "${packages[@]}"
install_missing "${optional[@]}" ||
    echo "Optional packages not installed: ${optional[*]}; the tests of Windows games are skipped"
