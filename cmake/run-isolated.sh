#!/bin/sh
# Runs one test program with a fresh temporary HOME, so that it can never
# touch the real user's Documents folder or preferences.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvane-test.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT INT TERM
mkdir -p "$tmp/home/.config" "$tmp/home/.local/share" "$tmp/home/.cache" "$tmp/runtime"
chmod 700 "$tmp/runtime"
HOME="$tmp/home"
XDG_CONFIG_HOME="$tmp/home/.config"
XDG_DATA_HOME="$tmp/home/.local/share"
XDG_CACHE_HOME="$tmp/home/.cache"
XDG_RUNTIME_DIR="$tmp/runtime"
QT_QPA_PLATFORM=offscreen
ORVANE_TEST_HOME="$HOME"
export ORVANE_TEST_HOME HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR QT_QPA_PLATFORM
unset XDG_CONFIG_DIRS XDG_DATA_DIRS XDG_STATE_HOME
"$@"
exit $?
