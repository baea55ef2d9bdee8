#!/usr/bin/env bash
# On a desktop no larger than the window it asks for, the window and its title bar fit the screen whole,
# and full screen still takes all of it.
set -u
source "$(dirname "$0")/window_desktop.sh" 1280x720 "$0" "$@"

# fits: waits until the window lies whole on the screen below its title bar, and sets WIDTH and HEIGHT.
fits() {
    for _ in {1..80}; do
        local at
        at=$(xwininfo -id "$window")
        X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$at")
        Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$at")
        WIDTH=$(sed -n 's/.*Width: *//p' <<<"$at")
        HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$at")
        ((Y > 0 && X >= 0 && X + WIDTH <= 1280 && Y + HEIGHT <= 720)) && return
        sleep 0.25
    done
    fail "the window lies at ${X},${Y} and is ${WIDTH}x${HEIGHT}: it does not fit 1280x720 with its title bar"
}

start "$1"
fits
left="${WIDTH}x${HEIGHT}"
xdotool windowfocus "$window" key --window 0 F11
becomes 1280x720
xdotool key --window 0 F11
becomes "$left"
fits
quits
