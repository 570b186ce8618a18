#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages
build release overcoat
exec build/overcoat
