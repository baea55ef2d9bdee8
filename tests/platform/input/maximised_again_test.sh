#!/usr/bin/env bash
# A window left maximised, by a double click on its title bar, opens maximised again, and back at its old size
# once it was left restored.
set -u
source "$(dirname "$0")/window_desktop.sh" 1600x900 "$0" "$@"

# title_bar_twice: double-clicks the middle of the title bar over the window.
title_bar_twice() {
    local left top width
    left=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
    top=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
    width=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
    xdotool mousemove $((left + width / 2)) $((top - 8)) click --repeat 2 --delay 80 1
}

# maximised: waits until the window spans the desktop's width, under its title bar.
maximised() {
    for _ in {1..80}; do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        ((WIDTH == 1600 && HEIGHT < 900)) && return
        sleep 0.25
    done
    fail "the window is ${WIDTH}x${HEIGHT}, not maximised"
}

start "$1"
becomes 1280x720
title_bar_twice
maximised
keeps WindowMaximised 1
quits

start "$1"
maximised
keeps WindowSize '"1280x720"'
title_bar_twice
becomes 1280x720
keeps WindowMaximised 0
quits

start "$1"
becomes 1280x720
quits
