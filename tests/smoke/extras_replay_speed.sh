#!/usr/bin/env bash
# A watched replay's speed never changes what it plays. A whole game
# (Tessaly, Normal, invulnerable) is saved into slot 1 and stage 1 of it is
# watched twice: once untouched, once fast-forwarded with shot held (four
# frames a picture), as fast as it goes with switch added, at half speed with
# slow held, and paused twice from the pause menu. Both watches end in the
# replay menu with the same state dump, and the file still verifies.
# SHOTS=folder keeps the speed indicator at every speed.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
keep() { if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS" && cp -- *.png "$SHOTS"/; fi; }

# The game, its result (the name typed is "A"), then the replay saved into slot 1.
{
  printf 'wait title\n5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n17 A\n18 -\nwait play 1\n'
  for ((t = 1; t < 60000; t += 8)); do echo "$t A+X"; echo "$((t + 4)) X"; done
  printf 'until result\n130 B\n131 -\n135 A\n136 -\n300 A\n301 -\n'
  printf 'wait replay-menu\n80 A\n81 -\n90 A\n91 -\n100 B\n101 -\n105 A\n106 -\n160 C\n161 -\nwait title\n10 -\n'
} >input.txt
"$runner" --input input.txt --fixture invulnerable --frames 70000 >out.txt 2>&1 || { cat out.txt; fail "the game did not run"; }
[ -s rpy/tamvel_replay01.rpy ] || fail "no replay in slot 1"

# Title: Replay (Extra Start is skipped), slot 1, stage 1; the lines given
# (after "wait play 1") drive the watch, which ends back in the replay menu.
watch() {
  printf 'wait title\n5 A\n6 -\n9 down\n10 -\n13 down\n14 -\n17 A\n18 -\nwait replay-menu\n40 A\n41 -\n50 A\n51 -\nwait play 1\n'
  printf '%s\n' "$@"
  printf 'until replay-menu\n30 -\n'
}
watch >input.txt
"$runner" --input input.txt --fixture invulnerable --frames 40000 --dump-state state.json >out.txt 2>&1 ||
  { cat out.txt; fail "the plain watch did not run"; }
is playMode 5
is stageState 8
mv state.json plain.json

watch '60 A' '200 shot fast.png' '1500 A+X' '1600 shot fastest.png' '2500 B' '2600 shot half.png' '3000 -' \
  '3100 E' '3101 -' '3150 shot paused.png' '3300 A' '3301 -' '3400 A' '5000 E' '5001 -' '5100 A' '5101 -' \
  '5200 A+X' >input.txt
"$runner" --input input.txt --fixture invulnerable --frames 40000 --dump-state state.json >out.txt 2>&1 ||
  { cat out.txt; fail "the watch at changing speeds did not run"; }
diff plain.json state.json || fail "the watch at changing speeds ended elsewhere"
grep -q 'リプレイ画面へ遷移しました。' log.txt || fail "the watch did not end in the replay menu"
keep

"$runner" --fixture invulnerable --verify-replay rpy/tamvel_replay01.rpy >out.txt 2>&1 ||
  { cat out.txt; fail "the saved replay does not verify"; }
echo "ok"
