#!/usr/bin/env bash
# Walks the tour drawn by GL, on Mesa's rasteriser in a real window under Xvfb, as every player with a
# graphics card draws: each frame drawn in parts must equal the whole drawing, and the tour's pictures must
# look as those that the processor composites.
#
# usage: gl.sh BUILD_PRESET
set -euo pipefail

preset=$1
shots=$(mktemp -d)
exec {output}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset 2>/dev/null)
display=$!
trap 'kill $display; rm -rf "$shots"' EXIT
read -r -u "$output" number

mkdir "$shots/composited" "$shots/gl"
JINHUA_SHOTS=$shots/composited ctest --preset "$preset" --no-tests=error -R '^WholeGame.EverySceneAndPanel'
# The window system's libraries keep some memory of their own to the end; the game's is checked for leaks
# by the ordinary runs.
export DISPLAY=:$number SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 JINHUA_DRAW_WITH_GL=1
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# The pictures to match come from the same walk as those composited; the walk that compares every frame
# with its whole drawing keeps none.
JINHUA_SHOTS=$shots/gl ctest --preset "$preset" --no-tests=error -R '^WholeGame.EverySceneAndPanel'
ctest --preset "$preset" --no-tests=error -R '^WholeGame.EveryFrameDrawnInParts'
unset DISPLAY SDL_VIDEODRIVER LIBGL_ALWAYS_SOFTWARE JINHUA_DRAW_WITH_GL
JINHUA_SHOTS_TO_MATCH=$shots/composited:$shots/gl \
    ctest --preset "$preset" --no-tests=error -R '^TourPictures.DrawnEitherWayLookAlike'
