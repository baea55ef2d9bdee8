# Runs a test of the game's real window on a virtual desktop of WxH; sourced by such a test before anything else.
#   source desktop.sh SIZE TEST_SCRIPT BUILD_DIR [on-desktop]
# The test then has the folder $data for the game's data and log, `fail MESSAGE` and `quits`; what it started as
# $game or $manager is ended with it.
# Left to itself, the X server resets whenever its last client leaves, and drops a client that is connecting
# meanwhile: a poll that ends just as the game or a window manager connects would take it down.
[[ ${4:-} == on-desktop ]] || exec xvfb-run -a -s "-noreset -screen 0 ${1}x24" bash "$2" "$3" on-desktop
data=$(mktemp -d)
trap 'kill -KILL "${game:-}" "${manager:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$data"' EXIT
fail() { echo "FAILED: $*"; cat "$data/log" "$data/manager.log" 2>/dev/null; exit 1; }

# quits: ends the game as the desktop would, and waits for it to have done so cleanly.
quits() {
    kill -TERM "$game"
    wait "$game" || fail "it did not quit cleanly"
}
