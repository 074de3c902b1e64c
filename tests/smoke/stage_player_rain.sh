#!/usr/bin/env bash
# A still ship in stage 1 (Normal, Tessaly, support A) under the "rain"
# fixture: within about 300 play frames it grazes passing bullets, its circle
# absorbs colour-A bullets (gauge and score rise), and a plain bullet hits it
# and costs a life. SHOTS=folder keeps the screenshot there.
source "$(dirname "$0")/lib/stage_run.bash" "$@"
# Ends the intro, Game Start, Normal, Tessaly; play starts about frame 108.
printf '5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n17 A\n18 -\n' >input.txt
"$runner" --fixture rain --input input.txt --frames 460 --shot 330:rain.png --dump-state state.json
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'エラー' log.txt && fail "an error was logged"
[ -s rain.png ] || fail "no rain.png"
atleast playFrames 300
atleast maxBullets 40
atleast graze 1
atleast grazeAll 1
atleast itemValue 1
atleast gauge 1
atleast scoreLow 2000
atleast shipHits 1
atleast misses 1
[ "$(value lives)" -eq 2 ] || fail "lives $(value lives), expected 2 after one miss"
[ "$(value shipX)" = "210.000" ] || fail "the still ship moved to x $(value shipX)"
[ -n "${SHOTS:-}" ] && cp rain.png "$SHOTS"/
echo "ok"
