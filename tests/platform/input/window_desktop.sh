# Runs a test of the game's real window on a desktop of WxH under a window manager; sourced by the tests here.
#   desktop SIZE TEST_SCRIPT BUILD_DIR [on-desktop]
[[ ${4:-} == on-desktop ]] || exec xvfb-run -a -s "-screen 0 ${1}x24" bash "$2" "$3" on-desktop
data=$(mktemp -d)
openbox >/dev/null 2>&1 &  # full screen and the title bar are the window manager's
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

# quits: ends the game as the desktop would, and waits for it to have done so cleanly.
quits() {
    kill -TERM "$game"
    wait "$game" || fail "it did not quit cleanly"
}
