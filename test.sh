#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages
build release
ctest --preset release --parallel "$(nproc)" "$@"
