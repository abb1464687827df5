# Sourced by ./run and ./check, from the project's root: installs what is missing, and defines `build`.

install_missing_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' tools/packages.txt)

    if ! command -v dpkg-query >/dev/null; then
        [[ -n ${KOB_HAVE_PACKAGES:-} ]] && return
        stop_for_packages "${wanted[@]}"
    fi
    for package in "${wanted[@]}"; do
        # npm often comes from elsewhere than Debian.
        [[ $package == npm ]] && command -v npm >/dev/null && continue
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    [[ ${#missing[@]} == 0 || -n ${KOB_HAVE_PACKAGES:-} ]] && return

    grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release || stop_for_packages "${missing[@]}"
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

stop_for_packages() {
    echo "Only on Debian 12 are packages installed for you. Install what corresponds to these," >&2
    echo "then run this again with KOB_HAVE_PACKAGES=1: $*" >&2
    exit 1
}

# build PRESET [OPTION...]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$@"
}

install_missing_packages
