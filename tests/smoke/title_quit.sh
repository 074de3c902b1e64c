#!/usr/bin/env bash
# The title's quit: the decide key ends the intro, cancel puts the cursor on
# Quit, cancel again leaves, and after the fade the program ends normally.
# Also: the menu ignores keys during the intro until frame 301.
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$rundir"/. "$work"/
cd "$work"

fail() { echo "FAIL: $*"; echo "--- log.txt"; cat log.txt 2>/dev/null; exit 1; }

printf '%s\n' '5 A' '6 -' '10 C' '11 -' '15 C' '16 -' >input.txt
timeout 600 "$runner" --input input.txt
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'タイトル画面へ遷移しました。' log.txt || fail "the title did not start"
grep -q 'タイトル画面を終了しました。' log.txt || fail "the title did not end"
grep -q 'エラー' log.txt && fail "an error was logged"

# Without the decide key the menu waits for frame 301: the cancels at 100 and
# 200 do nothing; those at 310 and 320 reach Quit and leave, so the last frame
# is 320 + 90: a shot of it is taken (a quit at 290 would end before it).
printf '%s\n' '100 C' '101 -' '200 C' '201 -' '310 C' '311 -' '320 C' '321 -' >input.txt
timeout 600 "$runner" --input input.txt --shot 410:last.png
code=$?
[ "$code" -eq 0 ] || fail "the quit did not come 90 frames after frame 320 (exit $code)"
echo "ok"
