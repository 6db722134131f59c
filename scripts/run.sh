#!/usr/bin/env bash
# The main job: installs what is missing, builds, then creates the embedded
# demo database and prints the row count of every table. Arguments go to
# materials-dbinit ([--empty] [FILE]; without FILE a temporary file is used).
# Then it runs the purchase-receipt window's scenario on a fresh demo
# database and prints its transcript, and last the desktop program
# `materials` on the demo database: with a display, its launcher of the bill
# windows; without one, offscreen, a screenshot of each bill window (after a
# search) and of the order-line picker into build/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_missing_packages
configure_build
cmake --build build -j"$(nproc)" --target materials-dbinit
build/bin/materials-dbinit "$@"
cmake --build build -j"$(nproc)" --target materials-script
build/bin/materials-script scenarios/w_clrk_open.scn
cmake --build build -j"$(nproc)" --target materials materials_module
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  build/bin/materials
else
  demo=$(mktemp -d)
  build/bin/materials --db "$demo/materials.db" --screenshot build/screenshots
  rm -rf "$demo"
fi
