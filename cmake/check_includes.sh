#!/usr/bin/env bash
# check_includes.sh SRC FLOOR...   (floors from the bottom up)
# Fails when a floor includes one above it, or a third-party header appears outside platform's .cpp files.
set -u
cd "$1" || exit
shift
libraries='SDL|GLES|EGL|KHR|bt[A-Z]|[Bb]ullet|LinearMath|[Rr]ecast|Detour|AL/|sndfile|ft2build|freetype|hb[.-]|stb|yaml-cpp'
libraries+='|nlohmann|pugi|curl|openssl|theora|ogg|espeak|fluidsynth|CLI/'

faults() {
    grep -rnE '^#include "\.\./' . | sed 's/$/  <- include by the path from src/'
    grep -rnE "^#include [<\"]($libraries)" . | grep -vE '^\./platform/[^:]*\.cpp:' |
        sed "s/$/  <- only platform's .cpp files may include a library/"
    while (($# > 1)); do
        local floor=$1
        shift
        [[ -d $floor ]] || continue
        grep -rnE "^#include [<\"]($(IFS='|' && echo "$*"))/" "$floor" | sed 's/$/  <- that floor is above this one/'
    done
}

! faults "$@" | grep . >&2
