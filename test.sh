#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#
#   ./test.sh             build in build/ and run the tests
#   ./test.sh --sanitize  the same with AddressSanitizer and UBSan, in build-sanitize/
#
# ORVANE_JOBS sets how many compilers and tests run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/install-deps.sh

build=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build=build-sanitize
    options+=(-DORVANE_SANITIZE=ON -DORVANE_BENCH=OFF)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
    export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [ -n "${1:-}" ]; then
    echo "usage: $0 [--sanitize]" >&2
    exit 2
fi

orvane_install_packages "${ORVANE_BUILD_PACKAGES[@]}" "${ORVANE_TEST_PACKAGES[@]}"

jobs=${ORVANE_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$build" "${options[@]}"
cmake --build "$build" --parallel "$jobs"
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$jobs"
