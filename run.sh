#!/usr/bin/env bash
# Builds Orvane and starts it.
#
#   ./run.sh
#
# On a fresh Debian 12 machine it first installs the packages that building
# needs (as root, or through sudo). When your data folder has no master spell
# list yet, it copies the sample list there; it never replaces one.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh

# What building the program needs (the tests and benchmarks need more; see test.sh).
ORVANE_RUN_PACKAGES=(cmake make g++ qt6-base-dev)
orvane_install_packages "${ORVANE_RUN_PACKAGES[@]}"

build=build-run
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVANE_BENCH=OFF >/dev/null
cmake --build "$build" --target orvane --parallel "$jobs"

# A first start gets the sample master spell list in its data folder.
sh scripts/prepare-data-folder.sh data/sample/all.txt

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'MSG'
Orvane is a desktop program and needs a display, but none was found
(neither DISPLAY nor WAYLAND_DISPLAY is set).

Start it from a desktop session, or run it on a virtual display:

    sudo apt-get install xvfb
    xvfb-run -a ./run.sh
MSG
    exit 1
fi

exec "$build/app/orvane"
