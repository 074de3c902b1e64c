#!/usr/bin/env bash
# A normal game started from the title reaches the stage; the pause key opens
# the pause menu and "back to title" (confirmed) returns to the title.
# SHOTS=folder keeps the screenshots there.
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- log.txt"; cat log.txt 2>/dev/null; exit 1; }

f=5
press() { echo "$f $1" >>input.txt; echo "$((f + 1)) -" >>input.txt; f=$((f + 4)); }
wait_to() { f=$1; }

cp -r "$rundir"/. "$work"/ && cd "$work"
press A        # ends the intro
press A        # Game Start
press A        # Normal
press A        # Tessaly; the title fades out for 90 frames
wait_to 270
press E        # pause
wait_to 290
press down
press down     # back to title
press A
press down     # yes
press A
"$runner" --input input.txt --frames 340 --shot 260:play.png --shot 280:pause.png --shot 302:confirm.png
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'ステージ画面へ遷移しました。' log.txt || fail "the stage did not start"
grep -q 'ステージ画面を終了しました。' log.txt || fail "the stage did not end"
[ "$(grep -c 'タイトル画面へ遷移しました。' log.txt)" -eq 2 ] || fail "the title did not come back"
grep -q 'エラー' log.txt && fail "an error was logged"
for shot in play pause confirm; do [ -s "$shot.png" ] || fail "no $shot.png"; done
cmp -s play.png pause.png && fail "the pause menu does not show"
[ -n "${SHOTS:-}" ] && cp play.png pause.png confirm.png "$SHOTS"/
echo "ok"
