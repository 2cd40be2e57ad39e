#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the launcher need. Safe to run again:
# it asks apt only when something is missing.
set -euo pipefail
packages=(
    cmake g++ make pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-translations-l10n
    fonts-ipafont-gothic
    xvfb xauth xdg-utils
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Optional: the MinGW cross compiler that builds the small Windows test program. Without it the
# build skips that program and the tests that need it say they were skipped.
optional=(gcc-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64)
missing=()
for p in "${optional[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing (optional): ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; }; then
        echo "Optional packages not installed: ${missing[*]}; the Windows test program is skipped"
    fi
fi
