#!/usr/bin/env bash
# A still ship in stage 1 (Normal, Tessaly, support A) under the "absorb"
# fixture: colour-A bullets only, all inside the circle, so nothing grazes or
# hits and the gauge fills; the bomb button then releases it into a field
# instead of spending a bomb. SHOTS=folder keeps the screenshots there.
source "$(dirname "$0")/lib/stage_run.bash" "$@"
# Play starts about frame 108; the first bullets reach the ship some 130
# frames later, and the gauge passes 70 percent well before frame 520, where
# the bomb is pressed: only a ready gauge releases without using a bomb.
printf '5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n17 A\n18 -\n520 C\n521 -\n' >input.txt
"$runner" --fixture absorb --input input.txt --frames 560 --shot 519:charged.png --shot 560:field.png \
    --dump-state state.json
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'エラー' log.txt && fail "an error was logged"
for shot in charged field; do [ -s "$shot.png" ] || fail "no $shot.png"; done
atleast itemValue 150
is graze 0
is misses 0
is shipHits 0
is releaseCount 1
is bombs 3
is bombsUsed 0
atleast fieldGauge 1
cmp -s charged.png field.png && fail "the field does not show"
[ -n "${SHOTS:-}" ] && cp charged.png field.png "$SHOTS"/
echo "ok"
