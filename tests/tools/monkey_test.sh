# The monkey notices what it is there to notice, and a seed repeats its every act.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scenes"

# finds TEXT OBJECT: lets it loose in a scene that holds only that object on a canvas.
finds() {
    echo "objects: [{template: ui/kit/canvas, children: [$2]}]" >"$work/scenes/Trap.yaml"
    local output=$("$build/playtest" --content "$work" --scene Trap - <<<"monkey 60" 2>&1)
    [[ $output == *"$1"* ]] || { echo "FAILED: $2 gave: $output"; exit 1; }
}
button() { echo "{template: ui/kit/button, LoadLevel: {}, Button: {onClick: {call: .PauseGame, value: $1}}}"; }

finds "time has stood still" "$(button 0)"
finds "time has run at the wrong speed" "$(button 2)"
finds "no control has taken input" ""

acts() { "$build/playtest" --seed "$1" - <<<"monkey 30" 2>&1 | grep "^The monkey"; }
first=$(acts 5)
[[ $first == "$(acts 5)" && $first != "$(acts 6)" ]] || { echo "FAILED: the seed does not decide the acts"; exit 1; }
