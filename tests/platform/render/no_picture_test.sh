#!/usr/bin/env bash
# A machine that cannot show the game is told so in one line.
set -u
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
game="$1/dentwell"

# Runs the game under the launcher given and keeps its own output apart from the launcher's,
# since xvfb-run can report trouble of its own when many of it run at once.
refused() {
    local expected=$1 output
    shift
    if "$@" bash -c 'timeout 30 "$0" --data-dir "$1" >"$1/out" 2>&1' "$game" "$data"; then
        echo "expected a failure, but the game ran: $(<"$data/out")"
        exit 1
    fi
    output=$(<"$data/out")
    if [[ $output != *"$expected"* || $output == *$'\n'* ]]; then
        echo "expected one line with \"$expected\", but got: $output"
        exit 1
    fi
}

refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY
refused "OpenGL ES 3" xvfb-run -a -s "-screen 0 640x480x24 -extension GLX"
