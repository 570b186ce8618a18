#!/usr/bin/env bash
# The long forms of the tests in tests/play/: fifty matches in a row, an hour of the monkey, and
# every save file cut at every length.
#
#   tools/soak.sh [release|sanitize] [matches|monkey|saves]...
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

preset=${1:-release}
trials=("${@:2}")
[ ${#trials[@]} -gt 0 ] || trials=(matches monkey saves)
programs=build
[ "$preset" = release ] || programs=build-$preset
logs=$programs/soak

# play NAME [OPTION...]: plays standard input, and keeps what it says in the folder of logs.
play() {
    local name=$1
    shift
    if "$programs/playtest" --no-render "$@" >"$logs/$name.json" 2>"$logs/$name.log"; then
        echo "$name: passed"
    else
        echo "$name: FAILED: $(tail -n 1 "$logs/$name.log") (see $logs/$name.log)"
        return 1
    fi
}

# The first 48 matches pair every arena with every gun.
matches() {
    local guns=(Pistol MachineGun SniperRifle Bazooka Bloblobber GrenadeGun AutomaticRifle ShotGun)
    local match
    {
        printf '%s\n' "autoplay on" "home 600"
        for ((match = 0; match < 50; ++match)); do
            echo "match $((match % 6 + 1)) ${guns[(match + match / 24) % 8]}"
            printf '%s\n' "until match 30" "until result 300" "home 120" state
        done
    } | play matches
}

# Six seeds of ten minutes, with a look for dead ends after each minute. Odd seeds begin at the
# first start and even ones in the menu; the last three have the debug panels.
monkey() {
    local seed minute options status=0
    for seed in 1 2 3 4 5 6; do
        options=(--seed "$seed")
        ((seed <= 3)) || options+=(--services tests/play/debug_services.json)
        {
            ((seed % 2 == 1)) || echo "home 600"
            for ((minute = 0; minute < 10; ++minute)); do
                printf '%s\n' "monkey 60" "home 600"
            done
        } | play "monkey-$seed" "${options[@]}" || status=1
    done
    return $status
}

saves() {
    OVERCOAT_SOAK=1 "$programs/play_tests" --gtest_filter='*Save*' --gtest_brief=1
}

install_packages
targets=(playtest)
[[ ${trials[*]} != *saves* ]] || targets+=(play_tests)
build "$preset" "${targets[@]}"
mkdir -p "$logs"

running=()
for trial in "${trials[@]}"; do
    "$trial" &
    running+=($!)
done
status=0
for id in "${running[@]}"; do
    wait "$id" || status=1
done
exit $status
