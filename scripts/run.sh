#!/usr/bin/env bash
# The main job: installs what is missing, builds, then creates the embedded
# demo database and prints the row count of every table. Arguments go to
# materials-dbinit ([--empty] [FILE]; without FILE a temporary file is used).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

install_missing_packages
configure_build
cmake --build build -j"$(nproc)" --target materials-dbinit
build/bin/materials-dbinit "$@"
