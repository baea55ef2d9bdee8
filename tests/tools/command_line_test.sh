# The programs' exit status and messages, and the build's rule about floors.
set -u
build=$1
root=$(dirname "$0")/../..
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect STATUS TEXT COMMAND...
expect() {
    local status=$1 text=$2 output
    shift 2
    output=$("$@" 2>&1)
    [[ $? == "$status" && $output == *"$text"* ]] || { echo "FAILED: $* gave: $output"; exit 1; }
}
play() { printf "$1" >"$work/script" && "$build/playtest" "${@:2}" "$work/script"; }

expect 2 "expected a size" "$build/dentwell" --size big
expect 2 "--colour" "$build/dentwell" --colour
echo "mobile: maybe" >"$work/device.yaml"
expect 1 "device.yaml:1: expected true or false" "$build/dentwell" --data-dir "$work"

expect 0 '{"ok":true,"value":30}' play 'wait 0.5  # a comment\nprint stats.frames\n'
expect 1 '"error":"stats.frames is 0, expected > 5"' play 'expect stats.frames > 5\nprint scene\n'
expect 1 '"value":"InitScene"' "$build/playtest" - <<<$'dance\nprint scene'
# A relaunch keeps the screen's size, as the game's window opens again at the size it was left: 512 by 288 in the PNG.
play "resize 512 288\nrelaunch\nscreenshot $work/shot.png\n" >/dev/null
size=$(od -An -tx1 -j16 -N8 "$work/shot.png" | tr -d ' \n')
[[ $size == 0000020000000120 ]] || { echo "FAILED: the picture after a relaunch has the size $size"; exit 1; }

# A timed step counts the loads that it makes, each with the picture after it, and not the picture that finishes the
# menu's own load just before it.
timed=$(play 'until scene MainMenu\ntimed "after" wait 0.1\ntimed "load" goto ShortSandBox\n')
! grep -q '"value":"after .*loads' <<<"$timed" || { echo "FAILED: the menu's picture was counted: $timed"; exit 1; }
grep -q '"value":"load .*loads [0-9.]* s' <<<"$timed" || { echo "FAILED: no load was counted: $timed"; exit 1; }

mkdir -p "$work/src/low" "$work/src/high"
expect 0 "" "$root/cmake/check_includes.sh" "$work/src" low high
echo '#include "high/a.h"' >"$work/src/low/a.cpp"
expect 1 "above this one" "$root/cmake/check_includes.sh" "$work/src" low high
