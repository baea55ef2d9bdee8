#!/usr/bin/env bash
# F11 takes a real window to full screen and back, and the next run opens at the size the window was left.
set -u
[[ ${2:-} == on-desktop ]] || exec xvfb-run -a -s "-screen 0 1600x900x24" bash "$0" "$1" on-desktop
data=$(mktemp -d)
openbox >/dev/null 2>&1 &  # full screen is the window manager's to grant
manager=$!
trap 'kill -KILL "${game:-}" 2>/dev/null; kill "$manager"; wait "$manager" 2>/dev/null; rm -rf "$data"' EXIT
fail() { echo "FAILED: $*"; cat "$data/log"; exit 1; }

start() {
    ALSOFT_DRIVERS=null "$1/dentwell" --data-dir "$data" 2>"$data/log" &
    game=$!
    for _ in {1..120}; do
        window=$(xdotool search --name '^Dentwell$' 2>/dev/null | head -1)
        [[ -n $window ]] && return
        sleep 0.25
    done
    fail "no window opened"
}

# becomes SIZE: waits until the window has that size, as WxH.
becomes() {
    for _ in {1..80}; do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [[ ${WIDTH}x${HEIGHT} == "$1" ]] && return
        sleep 0.25
    done
    fail "the window is ${WIDTH}x${HEIGHT}, not $1"
}

# keeps KEY VALUE: waits until the preferences hold it.
keeps() {
    for _ in {1..80}; do
        grep -q "\"$1\": *$2" "$data/preferences.json" 2>/dev/null && return
        sleep 0.25
    done
    fail "the preferences do not keep $1 = $2: $(cat "$data/preferences.json" 2>/dev/null)"
}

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

kill -TERM $game
wait $game || fail "it did not quit cleanly"
start "$1"
becomes 900x500
kill -TERM $game
wait $game || fail "it did not quit cleanly"
