#!/usr/bin/env bash
# Damaged background data: a camera script with the wrong record size or an
# object map with a count larger than its data stop the stage at its start
# with the scene sequence's error line (exit code 255); an object map naming
# an unknown object model only leaves that object out. (The stage tests try
# every kind of damage; this is the whole program's answer to it.) The packs' scramble is an XOR, so flipping bits of a
# stored byte flips the same bits of the entry.
set -u
runner=$1
rundir=$2
fail() { echo "FAIL: $*"; echo "--- log.txt"; tail -20 log.txt 2>/dev/null; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# XOR one byte of a file with a mask.
flip() {
  local file=$1 offset=$2 mask=$3 byte
  byte=$(od -An -tu1 -j"$offset" -N1 "$file" | tr -d ' ')
  [ -n "$byte" ] || fail "$file has no byte $offset"
  printf "\\$(printf '%03o' $((byte ^ mask)))" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}
# Where the first entry of a pack starts: a u16 count, then 68 bytes a directory record.
first_entry() {
  local count
  count=$(od -An -tu2 -N2 "$1" | tr -d ' ')
  echo $((2 + 68 * count))
}

cat >"$work/input.txt" <<'SCRIPT'
# Game Start, Normal, Tessaly: stage 1 starts after the title's fade.
5 A
6 -
9 A
10 -
13 A
14 -
17 A
18 -
SCRIPT

# pack | byte within stage 1's entry | mask | expected: fails or plays
cases=(
  "dat/camera.dat|0|24|fails"   # record size 16 becomes 8
  "dat/objmap.dat|7|64|fails"   # a count far beyond the entry
  "dat/objmap.dat|12|8|plays"   # the first record's object model 1 becomes 9
)
n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file byte mask expect <<<"$entry"
  n=$((n + 1))
  mkdir "$work/$n" && cp -r "$rundir"/. "$work/$n"/ && cd "$work/$n" || fail "cannot copy the run directory"
  flip "$file" $(($(first_entry "$file") + byte)) "$mask"
  "$runner" --input "$work/input.txt" --frames 160
  code=$?
  if [ "$expect" = fails ]; then
    [ "$code" -eq 255 ] || fail "$file byte $byte: exit code $code, expected 255"
    grep -q 'シーンの初期化でエラーが発生しました。' log.txt || fail "$file byte $byte: no initialisation error logged"
  else
    [ "$code" -eq 0 ] || fail "$file byte $byte: exit code $code, expected 0"
    grep -q 'ステージ画面へ遷移しました。' log.txt || fail "$file byte $byte: the stage did not start"
    grep -q 'エラー' log.txt && fail "$file byte $byte: an error was logged"
  fi
  cd "$work"
done
echo "ok"
