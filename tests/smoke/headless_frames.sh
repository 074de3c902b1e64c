#!/usr/bin/env bash
# The headless runner starts the game in a copy of the run directory, runs a
# number of frames, takes screenshots and ends as if the window were closed.
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$rundir"/. "$work"/
cd "$work"

fail() { echo "FAIL: $*"; echo "--- log.txt"; cat log.txt 2>/dev/null; exit 1; }

"$runner" --frames 60 --shot 1:first.png --shot 60:last.png --dump-state state.json \
  --caution-shot 0:fade0.png --caution-shot 51:fade51.png
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
for shot in first.png last.png fade0.png fade51.png; do
  [ -s "$shot" ] || fail "$shot was not written"
  [ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$shot is not a PNG"
done
# The caution picture fades in: the last step is brighter than the first.
[ "$(stat -c %s fade51.png)" -gt "$(stat -c %s fade0.png)" ] || fail "the caution fade did not brighten"
grep -q '"stage": 1' state.json || fail "state.json lacks the stage"
grep -q 'シーンの内容を実行します。' log.txt || fail "the first scene did not run"
grep -q 'エラー' log.txt && fail "an error was logged"
[ -f config.ini ] || fail "config.ini was not written"

# A second run with the written config.ini must not need to repair it.
"$runner" --frames 2 || fail "second run failed"
grep -q '設定はオプションから変更できます。' log.txt && fail "config.ini was repaired again"
echo "ok"
