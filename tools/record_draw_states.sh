#!/usr/bin/env bash
# Writes assets/shaders/draw_states.txt: every state that a new player's first start draws in, from
# the loading screen through the tutorial and the first match to the second match's result, at
# 1280x720, in the order first drawn. The game compiles them ahead on its first start. Run it after
# a change to what the game draws, on a release build.
set -euo pipefail
cd "$(dirname "$0")/.."

log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! build/playtest --size 1280x720 --draw-states assets/shaders/draw_states.txt <<'PLAY' >"$log" 2>&1
wait 1
tap agree
until tutorial 10
wait 1
autoplay on
until result 300
wait 1
home 300
tap battle
until search 10
until match 60
autoplay on
until result 300
wait 1
PLAY
then
    cat "$log" >&2
    exit 1
fi
echo "$(grep -vc '^#' assets/shaders/draw_states.txt) states in assets/shaders/draw_states.txt"
