#!/usr/bin/env bash
# Start-up failures: each missing file ends the program with -1 (exit code
# 255) and the message of its start-up step; a missing pack shows none.
set -u
runner=$1
rundir=$2
fail() { echo "FAIL: $*"; echo "--- log.txt"; cat log.txt 2>/dev/null; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file to remove | message expected in the log ("-" for none)
cases=(
  "dat/story.dat|-"
  "dat/string.dat|文字列データの読み込みに失敗しました。"
  "dat/caution.png|画像の読み込みに失敗しました。"
  "img/chars.png|画像の読み込みに失敗しました。"
  "img/enemy_tengu.bmp|画像の読み込みに失敗しました。"
  "audio/stage2.ogg|効果音の読み込みに失敗しました。"
  "audio/Item_Bomb.ogg|効果音の読み込みに失敗しました。"
  "model_base/field2_2.mqo|モデルの読み込みに失敗しました。"
  "model_object/field_rice.x|モデルの読み込みに失敗しました。"
)
n=0
for entry in "${cases[@]}"; do
  file=${entry%%|*}
  message=${entry#*|}
  n=$((n + 1))
  mkdir "$work/$n" && cp -r "$rundir"/. "$work/$n"/ && cd "$work/$n"
  [ -e "$file" ] || fail "$file is not in the run directory"
  rm -f "$file"
  "$runner" --frames 5
  code=$?
  [ "$code" -eq 255 ] || fail "missing $file: exit code $code, expected 255"
  if [ "$message" = "-" ]; then
    grep -q 'エラー' log.txt && fail "missing $file: a message was shown"
  else
    grep -q "エラー: $message" log.txt || fail "missing $file: no '$message'"
  fi
  cd "$work"
done

# The stall is the one model whose absence start-up forgives.
mkdir "$work/stall" && cp -r "$rundir"/. "$work/stall"/ && cd "$work/stall"
rm -f model_object/forest_stall.mqo
"$runner" --frames 5 || fail "missing stall: start-up failed"
echo "ok"
