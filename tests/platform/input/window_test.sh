#!/usr/bin/env bash
# A real window takes a click, a key and a new size from the desktop, and ends when asked to.
set -u
source "$(dirname "$0")/../../support/desktop.sh" 1280x720 "$0" "$@"

XDG_DATA_DIRS=$data timeout 30 "$1/dentwell" --data-dir "$data" 2>"$data/log" && fail "it ran without fonts"
[[ $(wc -l <"$data/log") == 1 && $(<"$data/log") == *"font Roboto"* ]] || fail "a missing font takes one line"

printf '#!/bin/sh\necho "$1" >>"%s/opened"\n' "$data" >"$data/opener"
chmod +x "$data/opener"
echo "opener: $data/opener" >"$data/device.yaml"
ALSOFT_DRIVERS=null "$1/dentwell" --data-dir "$data" --size 640x360 --content "$(dirname "$0")/../../content" \
    --scene Links 2>"$data/log" &
game=$!

# opens LINK XDOTOOL-COMMAND...: repeats the input, since nothing tells when the game is ready for it.
opens() {
    : >"$data/opened"
    for _ in {1..120}; do
        xdotool search --name '^Dentwell$' "${@:2}" 2>/dev/null
        sleep 0.25
        grep -q "/$1$" "$data/opened" && return
    done
    fail "'${*:2}' did not open $1"
}

opens click mousemove --window %1 60 15 click 1
opens key windowfocus %1 key --window 0 w
opens corner windowsize %1 900 500 mousemove --window %1 860 15 click 1
quits
