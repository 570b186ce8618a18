#!/usr/bin/env bash
# Installs the release build into a temporary prefix, renames the source tree's assets away and
# starts the installed game under Xvfb from another folder, with a data folder in which only the
# first-launch agreement has been agreed to, until the tutorial begins. Run it after `build release`.
set -euo pipefail
cd "$(dirname "$0")/.."
readonly project=$PWD

readonly kTutorialLine="enable level hack"  # The line with which every match begins.
readonly kLongestStart=120                   # Seconds.

if [ -e assets.away ]; then
    echo "assets.away is left from an earlier run: move it back to assets first" >&2
    exit 1
fi
work=$(mktemp -d)
pids=()
moved=false
restore() {
    [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
    if $moved; then
        mv "$project/assets.away" "$project/assets"
    fi
    rm -rf "$work"
}
trap restore EXIT
trap 'exit 1' INT TERM

cmake --install build --prefix "$work/prefix" >/dev/null
mkdir "$work/elsewhere" "$work/data"
# The agreement waits for a tap, which the scripted player gives while the assets are in place.
echo "tap agree" | build/playtest --no-render --data "$work/data/overcoat" >/dev/null 2>&1
mv assets assets.away
moved=true
cd "$work/elsewhere"

Xvfb -displayfd 3 -noreset -screen 0 1400x800x24 3>"$work/display" 2>/dev/null &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.1; done

DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME="$work/data" \
    "$work/prefix/bin/overcoat" >"$work/game.log" 2>&1 &
pids+=($!)
for ((waited = 0; waited < kLongestStart * 10; ++waited)); do
    if grep -qs "$kTutorialLine" "$work/game.log"; then
        echo "The installed game reached the tutorial."
        exit 0
    fi
    kill -0 "${pids[1]}" 2>/dev/null || break
    sleep 0.1
done
echo "The installed game did not reach the tutorial:" >&2
cat "$work/game.log" >&2
exit 1
