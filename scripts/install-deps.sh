#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only those
# that are missing. Sourced by test.sh and run.sh; extra package names may
# be passed as arguments.
set -euo pipefail

orvane_missing_packages() {
    local pkg missing=()
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    echo "${missing[@]:-}"
}

orvane_install_packages() {
    local missing
    missing=$(orvane_missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing missing packages: $missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "These packages are missing and this is not root (and there is no sudo): $missing" >&2
            return 1
        fi
    fi
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

ORVANE_BUILD_PACKAGES=(cmake make g++ qt6-base-dev libbenchmark-dev)
# What the tests use beyond the build: a virtual X display with Qt's xcb
# platform for the tests that must see real painting (and the xcb headers, to
# send it a click the way the X server delivers one), LibreOffice to read the
# RTF exports back, and poppler to read the printed PDFs.
ORVANE_TEST_PACKAGES=(xvfb xauth qt6-qpa-plugins libxcb1-dev libreoffice-writer-nogui poppler-utils)
