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
    mkdir -p build
    local log=$PWD/build/packages.log
    : >"$log"
    echo "Installing ${#missing[@]} packages and what they need; the whole log is in build/packages.log"
    apt_with_progress "$log" update
    apt_with_progress "$log" install -y --no-install-recommends "${missing[@]}"
}

# apt_with_progress LOG ARGUMENT...: apt-get, its output in LOG and one line of progress on the terminal.
apt_with_progress() {
    local log=$1 kind percent step
    shift
    # Asks for a password first, if need be, on a terminal that the progress has not overwritten.
    ((${#as_root[@]} == 0)) || sudo -v
    # apt-get writes "pmstatus:package:percent:step" and the like to fd 3, which the loop reads.
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o APT::Status-Fd=3 "$@" 3>&1 >>"$log" 2>&1 |
        while IFS=: read -r kind _ percent step; do
            [[ $kind == *status ]] && progress "apt-get $1: ${percent%%.*}% ${step}"
        done; then
        progress ""
        echo "apt-get $1 failed: $(grep -E '^(E|W): ' "$log" | tail -n 1 || tail -n 1 "$log"); see build/packages.log" >&2
        exit 1
    fi
    progress ""
}

# Overwrites the line of progress on a terminal; elsewhere, as in CI, it prints a line for each tenth.
progress() {
    if [[ -t 1 ]]; then
        printf '\r\e[K%s' "${1:0:$((${COLUMNS:-80} - 1))}"
    elif [[ $1 =~ ([0-9]+)% && ${BASH_REMATCH[1]} -ge $((${kob_tenth:-0} + 10)) ]]; then
        kob_tenth=$((BASH_REMATCH[1] / 10 * 10))
        echo "$1"
    fi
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
