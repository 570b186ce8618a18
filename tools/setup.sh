# Shared by run.sh, test.sh and bench.sh, which source it from the top of the project.

# Installs whichever of the packages in tools/packages.txt are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see tools/packages.txt for what the build needs." >&2
        return
    fi
    local package missing=()
    for package in $(sed 's/#.*//' tools/packages.txt); do
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds the targets, or everything. Warnings are errors in CI.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING ${CI:+-DOVERCOAT_WERROR=ON} >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
