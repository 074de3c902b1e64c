#!/usr/bin/env bash
# A practice run of stage 2 on Normal from the title, with shot held and the
# ship sweeping the bottom of the field: the forest's first waves come and
# fall, the first turret lays its whips (beams warm up, graze, hit and are
# absorbed) and the first crow keeps its ring. About 2500 frames.
# SHOTS=folder keeps the screenshots.
source "$(dirname "$0")/lib/stage_run.bash" "$@"

{
  echo "# Practice Start, Normal, Tessaly, stage 2; play starts about frame 110."
  f=5
  for key in A down A A A down A; do echo "$f $key"; echo "$((f + 1)) -"; f=$((f + 4)); done
  sweep 120 2500
} >input.txt
"$runner" --input input.txt --frames 2500 --shot 1500:fairies.png --shot 2120:whips.png --shot 2200:crow_ring.png \
    --shot 2500:end.png --dump-state state.json
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'エラー' log.txt && fail "an error was logged"
is stage 2
is playMode 1
is stageState 0
atleast stageFrame 1700
atleast enemiesDestroyed 25   # the opening is a trickle: about forty come by then
atleast maxBeamSegments 50
atleast maxRings 1
atleast graze 5
atleast itemValue 5
atleast misses 1
[ -n "${SHOTS:-}" ] && cp ./*.png state.json "$SHOTS"/
echo "ok"
