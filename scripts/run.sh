#!/usr/bin/env bash
# Sets up everything and starts the launcher from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
cd build/program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting the launcher on a virtual X display (xvfb-run)."
    exec xvfb-run -a ./tovi
fi
exec ./tovi
