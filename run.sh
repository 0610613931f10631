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

# The data folder is "SpellListFolder" in your Documents folder, found the way
# the program finds it: the XDG documents folder, else ~/Documents.
documents=$(
    dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs"
    # shellcheck disable=SC1090
    [ -f "$dirs" ] && . "$dirs" 2>/dev/null
    echo "${XDG_DOCUMENTS_DIR:-$HOME/Documents}"
)
folder="$documents/SpellListFolder"
if [ -e "$folder/all.txt" ]; then
    echo "Using the master spell list $folder/all.txt"
elif [ -e "$folder" ] && [ ! -d "$folder" ]; then
    echo "$folder is not a folder; the sample spell list was not copied."
else
    mkdir -p "$folder"
    cp -n data/sample/all.txt "$folder/all.txt"
    echo "No master spell list was there yet: copied the sample list to $folder/all.txt"
fi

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
