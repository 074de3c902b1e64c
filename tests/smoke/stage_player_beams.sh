#!/usr/bin/env bash
# A still ship in stage 1 (Normal, Tessaly, support A) under the "beams"
# fixture, one 600-frame cycle: its circle absorbs the colour-A beam, the
# colour-B beam beside it is grazed, the blue ring over its start hurts it
# once grown, and after the respawn the plain whip hits it. Pictures of the
# warning lines, the beams at full width, their shutdown, the rings and the
# whips. SHOTS=folder keeps the screenshots there.
source "$(dirname "$0")/lib/stage_run.bash" "$@"
# Ends the intro, Game Start, Normal, Tessaly; play frame p is loop frame p + 107.
printf '5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n17 A\n18 -\n' >input.txt
shots=(138:beams_warning.png 218:beams_full.png 323:beams_shutdown.png 345:rings_grown.png
       538:rings_fading.png 578:beams_whips.png)
args=()
for s in "${shots[@]}"; do args+=(--shot "$s"); done
"$runner" --fixture beams --input input.txt --frames 650 "${args[@]}" --dump-state state.json
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'エラー' log.txt && fail "an error was logged"
for s in "${shots[@]}"; do [ -s "${s#*:}" ] || fail "no ${s#*:}"; done
atleast playFrames 540
atleast maxBeamSegments 100
is maxRings 3
is rings 0
atleast itemValue 20
atleast gauge 20
atleast graze 1
atleast shipHits 2
is misses 2
[ "$(value shipX)" = "210.000" ] || fail "the still ship moved to x $(value shipX)"
[ -n "${SHOTS:-}" ] && cp "${shots[@]#*:}" "$SHOTS"/
echo "ok"
