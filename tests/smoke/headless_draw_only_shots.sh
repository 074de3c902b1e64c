#!/usr/bin/env bash
# Play never depends on drawing: each scripted stage drawn every frame
# (--draw-all) and drawn only at its shots (the runner's default) ends in the
# same state, float for float and draw for draw of the random generator, with
# the same screenshots.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
source "$here/lib/scripted_stage.bash"
mkdir all shots
for stage in "${scripted_stages[@]}"; do
  scripted_stage "$stage"
  for mode in all shots; do
    extra=()
    [ "$mode" = all ] && extra=(--draw-all)
    "$runner" "${stage_args[@]}" "${extra[@]}"
    code=$?
    [ "$code" -eq 0 ] || fail "$stage, drawing $mode: exit code $code, expected 0"
    grep -q 'エラー' log.txt && fail "$stage, drawing $mode: an error was logged"
    mv state.json "$mode/$stage.json" && mv "$stage"_*.png "$mode"/ || fail "$stage: no state or shots"
  done
  cmp -s "all/$stage.json" "shots/$stage.json" ||
    fail "$stage: the state differs: $(diff "all/$stage.json" "shots/$stage.json")"
done
for shot in all/*.png; do
  cmp -s "$shot" "shots/${shot#all/}" || fail "${shot#all/} differs"
done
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
