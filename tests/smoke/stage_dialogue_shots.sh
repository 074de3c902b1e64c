#!/usr/bin/env bash
# A normal game played from the title through the stage-1 clear into stage 2,
# whose script opens a conversation at its stage frame 30 (stage 1's own
# conversations come with its boss). Screenshots: the framed field beside the
# panel, the dialogue box, and the pause menu over it. Runs about 2000 frames.
# SHOTS=folder keeps the screenshots there.
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- log.txt"; tail -40 log.txt 2>/dev/null; exit 1; }

cp -r "$rundir"/. "$work"/ && cd "$work"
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
# Stage 1 clears at its stage frame 1720 (loop frame ~1828): switch speeds
# up the tally, shot closes it, and the script fades on to stage 2.
1830 X
1900 A+X
1901 X
1960 -
# Stage 2's conversation is on screen by 2050; pause over it.
2052 E
2053 -
SCRIPT
"$runner" --input input.txt --frames 2060 --shot 260:play.png --shot 1990:stage2.png \
    --shot 2050:dialogue.png --shot 2060:pause.png --dump-state state.json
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
