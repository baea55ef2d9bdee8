#!/usr/bin/env bash
# F11 takes a real window to full screen and back, and the next run opens at the size the window was left.
set -u
source "$(dirname "$0")/window_desktop.sh" 1600x900 "$0" "$@"

start "$1"
becomes 1280x720
xdotool windowsize "$window" 900 500
becomes 900x500
keeps WindowSize '"900x500"'
xdotool windowfocus "$window" key --window 0 F11
becomes 1600x900
keeps FullScreen 1
xdotool key --window 0 F11
becomes 900x500
keeps FullScreen 0

quits
start "$1"
becomes 900x500
quits
