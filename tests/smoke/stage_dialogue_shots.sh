#!/usr/bin/env bash
# A normal game played from the title through the stage-1 clear into stage 2,
# whose script opens a conversation at its stage frame 30 (stage 1's own
# conversations come with its boss). Stage 1 is cut short to an empty road
# with its mid-boss that clears at its stage frame 1720: the flow between the
# scenes is what is tried here, not the enemies, so the boss's three
# conversations are three empty ones (her fight takes thousands of frames).
# The ship holds shot from the start and the mid-boss's bullets pass through
# it (the invulnerable fixture), so the mid-boss falls on the same frames
# every run. Screenshots: the framed
# field beside the panel, the dialogue box, and the pause menu over it. Runs
# about 4250 frames. SHOTS=folder keeps the screenshots there.
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- log.txt"; tail -40 log.txt 2>/dev/null; exit 1; }

cp -r "$rundir"/. "$work"/ && cd "$work"
gen="$(dirname "$runner")/orrandel-gen"
content="${ORRANDEL_SOURCE_DIR:?the source folder}/content"
cp -r "$content" short || fail "cannot copy the content"
cat >short/stage/stage1.txt <<'STAGE'
60    info 110 value=1
90    info 100
1210  boss Trebbit1
1215  event camera
1700  bomb enemies
1700  bomb bullets
1700  event camera
1702  event dialogue
1704  event dialogue
1706  event dialogue
1720  end clear
1730  end fade
STAGE
printf 'for Tessaly stage 1\nend\nend\nend\n' >short/story/tessaly_stage1.txt
printf 'for Pelliwen stage 1\nend\nend\nend\n' >short/story/pelliwen_stage1.txt
"$gen" --content short --out . --only packs >gen.txt 2>&1 || { cat gen.txt; fail "the short stage 1 did not build"; }
cat >input.txt <<'SCRIPT'
# Ends the intro, Game Start, Normal, Tessaly; the title fades out for 90 frames.
5 A
6 -
9 A
10 -
13 A
14 -
17 A
18 -
30 A
# Stage 1 clears at its stage frame 1720, after the mid-boss has left (its
# fight's length moves the clear): switch speeds up the tally, shot closes
# it, and the script fades on to stage 2.
until clear
2 X
72 A+X
73 X
132 -
# Stage 2's conversation is on screen 90 frames into its play; pause over it.
wait play 2
120 E
121 -
SCRIPT
"$runner" --fixture invulnerable --input input.txt --frames 4250 --shot 260:play.png --shot 4140:stage2.png \
    --shot 4220:dialogue.png --shot 4250:pause.png --dump-state state.json
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'エラー' log.txt && fail "an error was logged"
[ "$(grep -c 'ステージ画面へ遷移しました。' log.txt)" -eq 2 ] || fail "stage 2 did not start"
grep -q '"stage": 2' state.json || fail "the play state is not in stage 2"
for shot in play stage2 dialogue pause; do [ -s "$shot.png" ] || fail "no $shot.png"; done
cmp -s stage2.png dialogue.png && fail "no dialogue box appeared"
cmp -s dialogue.png pause.png && fail "the pause menu does not show"
[ -n "${SHOTS:-}" ] && cp play.png stage2.png dialogue.png pause.png "$SHOTS"/
echo "ok"
