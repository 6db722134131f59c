#!/usr/bin/env bash
# The main job: installs what is missing, builds, then creates the embedded
# demo database and prints the row count of every table. Arguments go to
# materials-dbinit ([--empty] [FILE]; without FILE a temporary file is used).
# Then it runs the purchase-receipt window's scenario on a fresh demo
# database and prints its transcript (until the desktop program exists).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_missing_packages
configure_build
cmake --build build -j"$(nproc)" --target materials-dbinit
build/bin/materials-dbinit "$@"
cmake --build build -j"$(nproc)" --target materials-script
build/bin/materials-script scenarios/w_clrk_open.scn
