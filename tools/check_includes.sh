#!/usr/bin/env bash
# Checks the include rules of docs/architecture.md, and prints every line that breaks one.
set -uo pipefail
cd "$(dirname "$0")/../src"

status=0
refuse() {
    local rule=$1 lines=$2
    if [ -n "$lines" ]; then
        printf '%s:\n%s\n' "$rule" "$lines" >&2
        status=1
    fi
}

includes=$(grep -rnE '^\s*#\s*include' --include='*.h' --include='*.cpp' -- *)

# The standard library's headers are the ones with neither a dot nor a slash.
refuse "Only platform/ includes a library's headers (glm, fmt and JSON aside)" \
    "$(grep -v '^platform/' <<<"$includes" | grep -E '<[^>]*[./][^>]*>' | grep -vE '<(glm|fmt|nlohmann)/')"
refuse "Only app/, tools and tests include scenes/" \
    "$(grep -vE '^(app|scenes)/' <<<"$includes" | grep -E '"(scenes|app)/')"
refuse "platform/ knows nothing of the game" \
    "$(grep '^platform/' <<<"$includes" | grep '"' | grep -v '"platform/')"

later="foundation|paint|characters|weapons|match|progression|services"
while [[ $later == *"|"* ]]; do
    folder=${later%%|*}
    later=${later#*|}
    refuse "A header of $folder/ includes only its own or an earlier folder" \
        "$(grep -E "^$folder/[^:]*\.h:.*\"($later)/" <<<"$includes")"
done
exit $status
