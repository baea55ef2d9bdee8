#!/usr/bin/env bash
# The baker makes only what has changed, removes what is gone and refuses a faulty recipe.
set -eu
bake=$1/bake
font=$(sed -n 's/^SOUND_FONT:FILEPATH=//p' "$1/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/content/recipes"

run() { "$bake" --out "$work/out" --sound-font "$font" --content "$work/content" 2>&1; }
beep() { echo "Sound: {length: 0.1, layers: [{wave: Sine$1}]}" >"$work/content/recipes/beep.yaml"; }
expect() { [[ $1 == *"$2"* ]] || { echo "expected '$2', got '$1'" && exit 1; }; }

beep ', frequency: 440'
run
expect "$(run)" 'Baked 0 clips'

before=$(md5sum <"$work/out/beep.wav")
beep ', frequency: 880'
expect "$(run)" 'Baked 1 clips'
[[ $(md5sum <"$work/out/beep.wav") != "$before" ]]

beep ''
if said=$(run); then echo 'a faulty recipe was baked' && exit 1; fi
expect "$said" 'beep.yaml:1: a Sine layer needs a frequency'

rm "$work/content/recipes/beep.yaml"
expect "$(run)" 'Baked 0 clips'
[[ ! -e $work/out/beep.wav ]]
