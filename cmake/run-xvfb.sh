#!/bin/sh
# Runs one test program on its own virtual X display (Xvfb) with Qt's xcb
# platform, for tests that must see what a real display paints. Meant to run
# inside run-isolated.sh, so HOME and the runtime folder are already private.
#
#   ORVANE_XVFB_SCREEN   the screen size, default 1920x1080x24
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "run-xvfb.sh: Xvfb is not installed (./test.sh installs the xvfb package)" >&2
    exit 1
fi
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvane-xvfb.XXXXXX") || exit 1
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display number itself and writes it to the fd we give it.
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 "${ORVANE_XVFB_SCREEN:-1920x1080x24}" -nolisten tcp -noreset \
    3>"$tmp/displayfd" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
display=
read -r display <"$tmp/displayfd" || true
if [ -z "$display" ]; then
    echo "run-xvfb.sh: Xvfb did not start:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi

# libxkbcommon-x11 duplicates keymap names with strndup from buffers that
# are not NUL-terminated, which AddressSanitizer's strndup check reports
# inside the system library on every start of the xcb platform.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
    export ASAN_OPTIONS
fi

DISPLAY=":$display"
QT_QPA_PLATFORM=xcb
export DISPLAY QT_QPA_PLATFORM
unset WAYLAND_DISPLAY
"$@"
exit $?
