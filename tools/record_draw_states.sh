#!/usr/bin/env bash
# Writes assets/shaders/draw_states_low.txt and draw_states_medium.txt: every state that the game
# draws in on each quality, in the order first drawn, from runs that play all of it
# (tools/draw_states/everything.play) at 1280x720. First stand those that the screens after the
# loading screen need, on a first start and on a later one; the game holds its first scene until
# they are compiled, and compiles the rest behind it. Run it after a change to what the game draws,
# on a release build; the play test draw_states fails until then.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# record QUALITY MEMORY: plays the three runs of one quality and writes its list.
record() {
    local quality=$1 memory=$2
    local list=assets/shaders/draw_states_$quality.txt
    local run=(build/playtest --size 1280x720 --memory "$memory")
    local folder=$work/$quality
    mkdir -p "$folder/data"
    # The game reads its list as it starts, even an empty one.
    [ -f "$list" ] || : >"$list"
    "${run[@]}" --seed 3 --data "$folder/data" --draw-states "$folder/everything.txt" \
        tools/draw_states/everything.play >"$folder/log" 2>&1
    "${run[@]}" --data "$folder/data" --draw-states "$folder/returning.txt" \
        tools/draw_states/returning.play >>"$folder/log" 2>&1
    "${run[@]}" --draw-states "$folder/first.txt" tools/draw_states/first_screens.play \
        >>"$folder/log" 2>&1
    {
        echo "# Each state that the game draws in on \"${quality^}\", in the order first drawn; those"
        echo "# before the line \"later\" the screens after the loading screen need. Written by"
        echo "# tools/record_draw_states.sh."
        awk '!seen[$0]++' "$folder/first.txt" "$folder/returning.txt"
        echo later
        awk 'FNR == NR { needed[$0] = 1; next } !needed[$0] && !seen[$0]++' \
            <(cat "$folder/first.txt" "$folder/returning.txt") "$folder/everything.txt"
    } >"$list"
    echo "$(grep -c '=' "$list") states in $list"
}

status=0
record low 2048 &
low=$!
record medium 4096 &
medium=$!
for job in "$low" "$medium"; do
    if ! wait "$job"; then
        status=1
    fi
done
if [ "$status" -ne 0 ]; then
    cat "$work"/*/log >&2
fi
exit "$status"
