#!/usr/bin/env bash
# Checks what the DLL exports and imports, and uses scripts/run as a user would.
source "$(dirname "$0")/../scripts/common.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
run=$root/scripts/run
passed=0
failed=0

# check WHAT EXPECTED ACTUAL
check() {
    if [[ $2 == "$3" ]]; then
        ((++passed))
    else
        ((++failed))
        echo "FAILED: $1: expected \"$2\", got \"$3\""
    fi
}

peak_db() {
    sox "$@" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'
}

# Prints the error of a run that fails.
error_of() {
    ! "$run" "$@" 2>error >/dev/null && tr -d '\r' <error
}

headers=$(x86_64-w64-mingw32-objdump -p "$dll")
check exports "VSTPluginMain main" "$(sed -n '/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers" | xargs)"
check "imports beyond Windows' own" "" "$(sed -n 's/^\tDLL Name: //p' <<<"$headers" |
    grep -Eiv '^(comdlg32|gdi32|kernel32|msvcrt|ole32|shell32|user32)\.dll$')"

sox -n -r 48000 -c 2 -b 16 "quiet ü.wav" synth 0.5 sine 100-4000 vol 0.5
"$run" "quiet ü.wav" same.wav >/dev/null
check "the default program changes nothing, in level or time" -inf \
    "$(peak_db -m -v 1 "quiet ü.wav" -v -1 same.wav)"
check "levels printed" "-0.20" "$("$run" "quiet ü.wav" loud.flac "Drum Smasher" | awk '/^After/ { print $3 }')"
check "peak at the ceiling" -0.20 "$(peak_db loud.flac)"

echo "not audio" >text.wav
check "missing file" "Cannot read missing.wav." "$(error_of missing.wav out.wav)"
check "unreadable file" "Cannot read text.wav as audio." "$(error_of text.wav out.wav)"
check "unknown program" 'There is no program "12".' "$(error_of same.wav out.wav 12)"

rm -f "$root/build/editor.png"
DISPLAY='' "$run" >/dev/null
check "screenshot without a display" PNG "$(head -c 4 "$root/build/editor.png" | tail -c 3)"

echo "release: $passed passed, $failed failed"
((failed == 0))
