#!/usr/bin/env bash
# The keys' ring stays where it stood when the window goes full screen and back under a pointer that lies still.
set -u
source "$(dirname "$0")/window_desktop.sh" 1600x900 "$0" "$@"

printf '#!/bin/sh\necho "$1" >>"%s/opened"\n' "$data" >"$data/opener"
chmod +x "$data/opener"
echo "opener: $data/opener" >"$data/device.yaml"
# Off the window, where the full screen will come under it.
xdotool mousemove 20 20
start "$1" --content "$(dirname "$0")/../../content" --scene FocusLinks
becomes 1280x720

# keys KEY...: presses each in turn in the game's window.
keys() {
    for key in "$@"; do
        xdotool windowfocus "$window" key --window 0 "$key"
        sleep 0.3
    done
}

# The game takes keys once Enter has pressed what the ring stands on; then the ring goes to the second button.
for _ in {1..120}; do
    keys Return
    [[ -s $data/opened ]] && break
done
[[ -s $data/opened ]] || fail "Enter pressed nothing"
keys Right Left Right
: >"$data/opened"

keys F11
becomes 1600x900
sleep 1
keys Left Return
sleep 1
[[ $(<"$data/opened") == */first ]] || fail "Left after full screen did not lead to the first button: $(<"$data/opened")"

: >"$data/opened"
keys F11
becomes 1280x720
sleep 1
keys Right Return
sleep 1
[[ $(<"$data/opened") == */second ]] || fail "Right after the window came back did not lead to the second button: $(<"$data/opened")"
quits
