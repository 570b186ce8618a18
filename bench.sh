#!/usr/bin/env bash
# Installs what is missing, builds the benchmark and prints its table. An argument picks the
# measurements whose group contains it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages
build release bench
exec build/bench "$@" 2>build/bench.log
