#!/usr/bin/env bash
# Play never depends on drawing: each scripted stage drawn every frame
# (--draw-all) and drawn only at its shots (the runner's default) ends in the
# same state, float for float and draw for draw of the random generator, with
# the same screenshots.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
source "$here/lib/scripted_stage.bash"
run_variant() {
  local variant=$1
  shift
  if [ "$variant" = all ]; then "$runner" "$@" --draw-all; else "$runner" "$@"; fi
}
compare_scripted_stages all shots
# Not vacuous: the runs played, moved, bombed, were hit and released.
cp shots/rain.json state.json
atleast playFrames 700
atleast objects 40
is bombsUsed 1
atleast misses 1
cp shots/absorb.json state.json
is releaseCount 1
atleast fieldGauge 1
echo "ok"
