#!/usr/bin/env bash
# The main job: installs what is missing, builds, and starts the desktop
# program `materials` on the demo database. With a display it shows the
# launcher of the bill windows (the database lives in the user's data folder
# and is created with the demo data on first run); without one it runs
# offscreen on a fresh demo database and writes into build-run/screenshots
# the launcher (launcher.png), each bill window after a search with its
# first bill loaded (w_clrk.png, ...) and the same in the 审核 mode
# (w_clrk_sh.png, ...), the order-line picker (w_clrk_xz.png), and the slip
# form with its driver list and its date calendar dropped (w_ccd_ccr.png,
# w_ccd_sj.png).
# Arguments go to `materials` (see the README).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_missing_packages "${MATERIALS_PACKAGES[@]}"
configure_build
cmake --build build-run -j"$(nproc)" --target materials materials_module
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  build-run/bin/materials "$@"
else
  demo=$(mktemp -d)
  trap 'rm -rf "$demo"' EXIT
  build-run/bin/materials --create-demo "$demo/materials.db" --screenshot build-run/screenshots "$@"
  echo "Screenshots written to build-run/screenshots/"
fi
