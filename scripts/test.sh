#!/usr/bin/env bash
# The test command: installs what is missing, builds everything into ./build
# with warnings as errors and runs every test, then builds the same but the
# benchmarks into ./build-sanitize under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_missing_packages "${MATERIALS_PACKAGES[@]}" "${MATERIALS_TEST_PACKAGES[@]}"
configure_build --werror
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
configure_sanitized_build
cmake --build build-sanitize -j"$(nproc)"
run_sanitized_tests
