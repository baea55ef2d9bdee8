#!/usr/bin/env bash
# The real game in a real window: the mouse leads from the menu into a level, and the keyboard drives there.
set -u
source "$(dirname "$0")/../support/desktop.sh" 1280x720 "$0" "$@"
size=960x270  # wide enough that the card stands on screen without scrolling
level=Big_Tramplin

# The playtest tool tells where the controls are. The card is clicked near its top, where the garage that follows has
# no button for a second click to hit.
printf '%s\n' 'until scene MainMenu' 'wait 1' 'print ui' "tap $level" 'wait 1' 'print ui' |
    "$1/playtest" --size $size - >"$data/ui" 2>"$data/log" || fail "the menu has no way to $level"
# place NAME PERCENT-FROM-ITS-TOP
place() {
    local x y width height
    IFS=, read -r x y width height < <(grep -oP "\"name\":\"$1\",\"text\":\"[^\"]*\",\"rect\":\[\K[^]]*" "$data/ui")
    echo $((x + width / 2)) $((y + height * $2 / 100))
}

echo 'opener: ""' >"$data/device.yaml"
ALSOFT_DRIVERS=null "$1/dentwell" --data-dir "$data" --size $size --seed 1 2>"$data/log" &
game=$!

# await TEXT [XDOTOOL-COMMAND...]: repeats the input until the log or the journal of events holds the text.
await() {
    local deadline=$((SECONDS + 400))
    until grep -qsF "$1" "$data/log" "$data/events.jsonl"; do
        kill -0 $game 2>/dev/null || fail "the game ended before '$1'"
        ((SECONDS < deadline)) || fail "'${*:2}' did not lead to '$1'"
        (($# == 1)) || xdotool search --name '^Dentwell$' "${@:2}" 2>/dev/null
        sleep 0.5
    done
}

await '"screen_name":"MainMenu"'
await "MenuLevelSelect_$level" mousemove --window %1 $(place $level 10) click 1
await "${level}_CarName_" mousemove --window %1 $(place Play 50) click 1
await "\"screen_name\":\"$level\""
# A car that is left alone stands at the start.
await 'reward earned' windowfocus %1 keydown --window 0 w
xdotool keyup w
quits
! grep -q '^error' "$data/log" || fail "it logged an error"
