#!/usr/bin/env bash
# A machine that cannot show the game is told so in one line.
set -u
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

refused() {
    local expected=$1 output
    shift
    if output=$("$@" --data-dir "$data" 2>&1) || [[ $output != *"$expected"* || $output == *$'\n'* ]]; then
        echo "expected a failure and one line with \"$expected\", but got: $output"
        exit 1
    fi
}

refused "no display" env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$1/dentwell"
refused "OpenGL ES 3" xvfb-run -a -s "-screen 0 640x480x24 -extension GLX" timeout 30 "$1/dentwell"
