#!/usr/bin/env bash
# Start-up failures: a missing pack ends with -1 and no message; a missing
# caution picture ends with -1 and the picture message.
set -u
runner=$1
rundir=$2
fail() { echo "FAIL: $*"; echo "--- log.txt"; cat log.txt 2>/dev/null; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/pack" && cp -r "$rundir"/. "$work/pack"/ && cd "$work/pack"
rm -f dat/story.dat
"$runner" --frames 5
code=$?
[ "$code" -eq 255 ] || fail "missing pack: exit code $code, expected 255"
grep -q 'エラー' log.txt && fail "missing pack: a message was shown"

mkdir "$work/caution" && cp -r "$rundir"/. "$work/caution"/ && cd "$work/caution"
rm -f dat/caution.png
"$runner" --frames 5
code=$?
[ "$code" -eq 255 ] || fail "missing caution picture: exit code $code, expected 255"
grep -q '画像の読み込みに失敗しました。' log.txt || fail "missing caution picture: no message"
echo "ok"
