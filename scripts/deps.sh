#!/usr/bin/env bash
# Installs the Debian packages Tovi needs; run it as root. Safe to run again: it asks apt only
# when something is missing.
#   deps.sh user   what building and running the launcher need, for a user's install
#   deps.sh        that, and what the tests, the sanitized build and the benchmarks need
set -euo pipefail
case "${1:-}" in
    "" | test) sets=(user test) ;;
    user) sets=(user) ;;
    *) echo "usage: deps.sh [user|test]" >&2; exit 2 ;;
esac
# Root's own folders: `su -c` keeps the user's PATH, which lacks them, and dpkg needs them.
export PATH="/usr/local/sbin:/usr/sbin:/sbin:$PATH"

user=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-translations-l10n libfontconfig-dev
    fonts-ipafont-gothic
    # the icons' PNG sizes, drawn at build time
    librsvg2-bin
    # opening installers and the guide with the desktop's programs
    xdg-utils
    # CD games played from their disc images without root, where udisks cannot mount them
    fuseiso
)
test=(
    libgtest-dev libgmock-dev
    # the process benchmark hears the X server tell that a window is mapped
    libxcb1-dev
    # the real window on a virtual X display, also for run.sh without a display
    xvfb xauth
    # clang with its sanitizer and fuzzer runtimes, and llvm-symbolizer for their reports
    clang libclang-rt-14-dev llvm
    # the install tests validate the menu entries and start them the way the desktop does
    desktop-file-utils libglib2.0-bin
    # the tests' own CD images
    genisoimage
)
# Optional for the tests: Wine, which runs the real Windows game test (64-bit Wine: Debian's
# wine32:i386 needs the i386 architecture, which the scripts do not add), and the MinGW cross
# compiler that builds that small Windows program. Without them those tests say they were
# skipped.
test_optional=(wine wine64 gcc-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64)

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

for part in "${sets[@]}"; do
    if [ "$part" = user ]; then
        install_missing "${user[@]}"
    else
        install_missing "${test[@]}"
        install_missing "${test_optional[@]}" ||
            echo "Optional packages not installed: ${test_optional[*]}; the tests of Windows games are skipped"
    fi
done
