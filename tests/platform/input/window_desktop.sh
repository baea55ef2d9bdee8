# Runs a test of the game's real window on a desktop of WxH under a window manager; sourced by the tests here.
#   source window_desktop.sh SIZE TEST_SCRIPT BUILD_DIR [on-desktop]
source "$(dirname "${BASH_SOURCE[0]}")/../../support/desktop.sh" "$@"

# The window manager frames windows and takes them full screen. The game only looks for a frame in its first
# frames, as it would on a desktop whose manager is running, so the manager must have taken the screen before
# the game starts; on a loaded machine it can take seconds, or give up and have to be started again.
for _ in {1..3}; do
    openbox >>"$data/manager.log" 2>&1 &
    manager=$!
    for _ in {1..120}; do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break 2
        kill -0 "$manager" 2>/dev/null || break
        sleep 0.25
    done
    kill "$manager" 2>/dev/null
    wait "$manager" 2>/dev/null
    manager=
done
[[ -n $manager ]] || fail "the window manager did not start"

# start BUILD_DIR [OPTION...]: starts the game and waits until it has opened its window. The window shows before the game
# has done with it: setting the smallest size it allows, last, also puts it back at the size it opened at, so the
# desktop's own moves and sizes only stand once that is set.
start() {
    ALSOFT_DRIVERS=null "$1/dentwell" --data-dir "$data" "${@:2}" 2>"$data/log" &
    game=$!
    window=
    for _ in {1..120}; do
        [[ -n $window ]] || window=$(xdotool search --name '^Dentwell$' 2>/dev/null | head -1)
        [[ -n $window ]] && xprop -id "$window" WM_NORMAL_HINTS 2>/dev/null | grep -q 'minimum size' && return
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
        sleep 0.25
    done
    fail "no window opened${window:+ whole}"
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
