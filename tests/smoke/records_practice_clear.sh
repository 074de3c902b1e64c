#!/usr/bin/env bash
# A stage practice cleared under the rain, saved and verified. Stage 1 is cut
# short to one word of dialogue and its clear at stage frame 600; Normal,
# Tessaly, the ship still (and invulnerable), shot tapped. The rain is on the
# field when the clear begins. Switch is held for the tally's first 60 frames,
# so that it counts 31 frames after it is let go; shot closes the panel about
# 60 frames later and the stage ends 50 frames after that. A playback stops at
# the count while the recording plays on to the end, where the replay's score
# is taken: the replay, saved from the practice menu into slot 1, reproduces
# only if nothing scored in between. The stage is about 800 frames long.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
source "$here/lib/press_script.bash"

short=$work/short
cp -r "${ORRANDEL_SOURCE_DIR:?the source folder}/content" "$short" || fail "cannot copy the content"
rm -f "$short"/story/*_stage1.txt
for name in Tessaly Pelliwen Morrit; do
  printf 'for %s stage 1\nsay %s 0 | 行きましょう。\nen | Let us go.\nend\n' "$name" "$name" >"$short/story/$name.txt"
done
cat >"$short/stage/stage1.txt" <<'STAGE'
30    event dialogue
500   event camera
590   event camera
600   end clear
610   end fade
STAGE
"$(dirname "$runner")/orrandel-gen" --content "$short" --out . --only packs >gen.txt 2>&1 ||
  { cat gen.txt; fail "the short stage did not build"; }

cat >input.txt <<'SCRIPT'
wait title
# Practice Start, Normal, Tessaly, stage 1
5 A
6 -
9 down
10 -
13 A
14 -
17 A
18 -
21 A
22 -
25 A
26 -
wait play 1
1..2000/8 A
until clear 1
1 X
61 -
150 A
151 -
wait practice-menu
# Save the replay: slot 1, the name "A"
30 down
31 -
35 A
36 -
wait replay-menu
40 A
41 -
80 B
81 -
85 A
86 -
120 C
121 -
wait title
10 -
SCRIPT
"$runner" --input input.txt --fixture invulnerable --fixture rain --frames 1400 --dump-state state.json >run.txt 2>&1 ||
  { cat run.txt; fail "the practice did not run"; }
grep -q 'エラー' log.txt && fail "an error was logged"
[ -s rpy/tamvel_replay01.rpy ] || fail "no replay in slot 1"
atleast maxBullets 40
verify rpy/tamvel_replay01.rpy 0 'replay reproduced: 1 stage' --fixture invulnerable --fixture rain
# Not vacuous: the playback ended before the recorded input did.
played=$(sed -n 's/.*, \([0-9]*\) frames played.*/\1/p' verify.out)
recorded=$(sed -n 's/.* \([0-9]*\) frames recorded).*/\1/p' verify.out)
[ -n "$played" ] && [ -n "$recorded" ] && [ "$played" -lt "$recorded" ] ||
  fail "the playback played $played of $recorded recorded frames: it did not stop at the count"
echo "ok"
