# Shared by the scripts in this folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dll=$root/dist/ZorvexMaximizer.dll

fail() {
    echo "$*" >&2
    exit 1
}

# Runs a command and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || fail "$output"
}

# build PRESET TARGET...
build() {
    quietly cmake -S "$root" --preset "$1"
    quietly cmake --build "$root/build/$1" --target "${@:2}"
}

# Gives the script a folder, $scratch, and a Wine of its own. Both end with the script.
start_wine() {
    command -v wine >/dev/null || fail "Wine is not installed."
    export WINEPREFIX=$root/build/wine WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=' WINEDEBUG=-all
    # Wine takes its code page and the encoding of file names from the locale.
    export LC_ALL=C.UTF-8
    scratch=$(mktemp -d "$root/build/scratch.XXXXXX")
    trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        quietly on_virtual_display wineboot --init
    fi
}

# Runs a command under Xvfb, and lets Wine's own programs end before their display does.
on_virtual_display() {
    xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
        bash -c '"$@"; status=$?; timeout 20 wineserver -w; exit $status' - "$@"
}
