#!/usr/bin/env bash
# Starting a run from the title with scripted keys: a normal game and a stage
# practice each leave the title after its 90-frame fade with PlayState set.
# The runner stops on the frame the title returns, so the next scene never runs.
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- log.txt"; cat log.txt 2>/dev/null; exit 1; }

# Script writer: each press holds for one frame, then three frames of nothing.
f=5
press() { echo "$f $1" >>input.txt; echo "$((f + 1)) -" >>input.txt; last=$f; f=$((f + 4)); }
pause() { f=$((f + $1)); }

field() { grep -q "\"$1\": $2\$\|\"$1\": $2,\$" state.json || fail "$1 is not $2: $(grep "\"$1\"" state.json)"; }

walk() {  # name; the caller has written input.txt and set $last
  local frames=$((last + 90))
  "$runner" --input input.txt --frames "$frames" --shot "$frames:end.png" --dump-state state.json
  local code=$?
  [ "$code" -eq 0 ] || fail "$1: exit code $code, expected 0"
  grep -q 'タイトル画面を終了しました。' log.txt || fail "$1: the title did not end"
  [ "$(grep -c 'シーンの初期化を実行します。' log.txt)" -eq 1 ] || fail "$1: another scene started early"
  grep -q 'エラー' log.txt && fail "$1: an error was logged"
}

# A normal game: Game Start, Hard, Pelliwen.
mkdir "$work/game" && cp -r "$rundir"/. "$work/game"/ && cd "$work/game"
press A             # ends the intro
press A             # Game Start
press down          # Hard
press A
pause 10
press down          # Pelliwen (Morrit cannot be chosen)
pause 25            # the character cursor waits 20 frames after a move
press A
walk "normal game"
field playMode 0
field difficulty 3
field character 1
field stage 1
field lives 3
field bombs 3

# A practice run of stage 2 on Easy.
mkdir "$work/practice" && cp -r "$rundir"/. "$work/practice"/ && cd "$work/practice"
f=5
press A
press down          # Practice Start (Extra Start is skipped)
press A
press up
press up            # Easy
press A
press A             # Tessaly
press down          # stage 2
press A
walk "practice"
field playMode 1
field difficulty 0
field character 0
field stage 2
field lives 9
field bombs 3
echo "ok"
