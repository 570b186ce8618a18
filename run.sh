#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    build release overcoat icon_pictures
    exec build/overcoat
fi

echo "There is no display, so the scripted player plays the tutorial and one match instead."
build release playtest
mkdir -p build/pictures
cd build/pictures
result=$(../playtest ../../tools/demo.play 2>playtest.log) || {
    cat playtest.log >&2
    exit 1
}
# The tutorial is the first win.
if [[ $result == *'"wins":2'* ]]; then
    echo "The player's team won: $result"
else
    echo "The player's team lost: $result"
fi
echo "Its pictures are in $PWD"
