#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests; no display is needed.
# Usage: test.sh [--sanitize] [CTest options, such as -R Play.]
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

preset=release folder=build
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize folder=build-sanitize
    export UBSAN_OPTIONS=print_stacktrace=1
    # The sanitizer's own record of each thread's dynamic TLS guesses at glibc's block layout, and a block that happens
    # to start 16 bytes into a page is misread, so that the leak check at exit crashes. Those blocks are found anyway
    # through the thread's own table of them, which the check scans like any other memory.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
    shift
fi

install_missing "${PACKAGES[@]}" xvfb xauth xdotool clang-format
build "$preset" "$folder"
exec ctest --test-dir "$ROOT/$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
