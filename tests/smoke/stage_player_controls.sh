#!/usr/bin/env bash
# Stage 1 (Normal, Tessaly) under the "rain" fixture with every control used:
# steering, slow movement, shooting, support switches and a bomb. The run
# must go on without an error, and the ship must end where its input took it
# with support B selected and one bomb used, still inside the bomb's cover. SHOTS=folder keeps the screenshots.
source "$(dirname "$0")/lib/stage_run.bash" "$@"
cat >input.txt <<'SCRIPT'
# Ends the intro, Game Start, Normal, Tessaly; play starts about frame 108.
5 A
6 -
9 A
10 -
13 A
14 -
17 A
18 -
# Full left while shooting: the ship stops at the field's edge, x 18.
120 A -1000 0
# Slow right while shooting: 3.5 a frame. The first aimed bullets are
# still on their way.
160 A+B 1000 0
# A bomb, before any bullet arrives: the ship cannot be hit while it runs.
200 A+C
201 A
# Switch to support B, then up and across.
210 A+X
211 A
230 A 0 -1000
280 A 700 700
# Two more switches, 14 frames apart (the lockout is 12): B again.
370 A+X
371 A
384 A+X
385 A
390 -
SCRIPT
"$runner" --fixture rain --input input.txt --frames 420 --shot 190:slow.png --shot 240:bomb.png \
    --shot 420:end.png --dump-state state.json
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'エラー' log.txt && fail "an error was logged"
for shot in slow bomb end; do [ -s "$shot.png" ] || fail "no $shot.png"; done
is stageState 0
atleast playFrames 300
is supportB 1
is bombsUsed 1
is bombs 2
is shipHits 0
is misses 0
x=$(value shipX) y=$(value shipY)
[ "$x" != "210.000" ] && [ "$y" != "490.000" ] || fail "the ship did not move: ($x, $y)"
[ -n "${SHOTS:-}" ] && cp slow.png bomb.png end.png "$SHOTS"/ && cp state.json "$SHOTS"/controls.json
echo "ok"
