#!/usr/bin/env bash
# One monkey run for the sanitizer build: an input script drawn at random
# from SEED walks the game as a careless player would. It starts a normal
# game on a random difficulty and character and plays it with random runs of
# moves, shot, slow, switch, bombs and pauses; at the continue offer it gives
# up or (now and then) goes on; the result takes a random name, the replay is
# saved into a random slot under a random name, watched from the title on a
# random stage with random presses over the playback and the list, and the
# run ends in the records scene, pressed at random, and Quit. Odd seeds play
# with the invulnerable fixture, so they get through both stages, the ending
# and the result. The score table starts empty, so every run ranks.
# Usage: monkey.sh RUNNER RUN_DIR SEED   (KEEP=folder keeps the input script,
# the log and the runner's messages there). Prints one line: the seed, the
# exit code, how often each scene was entered (title, stage, ending, result,
# replay, records), the replays saved and the seconds taken; and exits with the runner's exit code (non-zero also when the game logged
# an error).
set -u
runner=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
rundir=$2
seed=$3
keep=${KEEP:-}
work=$(mktemp -d)
trap '[ -n "$keep" ] && mkdir -p "$keep" && cp "$work"/input.txt "$work"/log.txt "$work"/runner.txt "$keep"/ 2>/dev/null; rm -rf "$work"' EXIT
RANDOM=$seed
cp -r "$rundir"/. "$work"/ && cd "$work" || exit 3
mkdir -p dat
printf '\xa0\x28\x00\x00\x17\xea\x13\x00' >dat/score.dat
head -c 10392 /dev/zero >>dat/score.dat

f=0
lines=()
out() { lines+=("$*"); }
# A press of BUTTONS at frame f (held one frame), then f moves on by GAP.
press() { out "$f $1"; out "$((f + 1)) -"; f=$((f + ${2:-4})); }
chance() { [ $((RANDOM % 100)) -lt "$1" ]; }
# One of the words, into $picked (no subshell: the draws must come from the seed).
pick() { local a=("$@"); picked=${a[RANDOM % ${#a[@]}]}; }
block() { out "$@"; f=5; }
# A later visit of the title: its menu takes presses once it has faded in.
title() { block "${1:-wait} title"; f=60; }
# Random presses: COUNT of them, drawn from the buttons given.
presses() {
  local count=$1; shift
  for ((i = 0; i < count; i++)); do pick "$@"; press "$picked" $((4 + RANDOM % 12)); done
}
# A glyph of the name grid: a few random moves, then decide.
glyph() { presses $((RANDOM % 6)) up down left right; press A; }
# Random play for up to FRAMES frames (an 'until' after it cuts it short):
# runs of 1 to 40 frames, shot held most of the time, now and then a bomb,
# a switch or a pause that is resumed at once.
play() {
  local end=$((f + $1)) bits dir
  while [ "$f" -lt "$end" ]; do
    if chance 1; then
      out "$f E"; out "$((f + 1)) -"; out "$((f + 12)) A"; out "$((f + 13)) -"; f=$((f + 20)); continue
    fi
    pick - - up down left right up+left up+right down+left down+right
    dir=$picked
    bits=""
    chance 85 && bits+="+A"
    chance 30 && bits+="+B"
    chance 4 && bits+="+X"
    chance 2 && bits+="+C"
    [ "$dir" != "-" ] && bits+="+$dir"
    bits=${bits#+}
    out "$f ${bits:--}"
    f=$((f + 1 + RANDOM % 40))
  done
}

invulnerable=$((seed % 2))
continued=0
out "# monkey seed $seed (invulnerable $invulnerable)"

# The game: Game Start, a random difficulty and character.
block "wait title"
press A; press A
presses $((RANDOM % 6)) down up
press A
[ $((RANDOM % 2)) -eq 1 ] && press down
f=$((f + 24))   # the character cursor waits 20 frames
press A
block "wait play 1"
f=1
if [ "$invulnerable" -eq 1 ]; then
  play 400000
else
  play 60000
  block "until continue"
  if chance 25; then
    continued=1
    press A   # go on: a continued run saves no replay
    block "wait play"
    f=1
    play 200000
  else
    press down; press A   # give up: the result scene
  fi
fi
block "until result"
f=140           # past the result's fade-in
for ((g = 1 + RANDOM % 8; g > 0; g--)); do glyph; done
press B; press A   # to the end cell: the name is done
f=$((f + 10)); press A   # on to the replay menu
f=$((f + 160)); press A  # save it: yes
f=$((f + 20)); presses $((RANDOM % 15)) down up; press A   # a slot
f=$((f + 30)); for ((g = 1 + RANDOM % 8; g > 0; g--)); do glyph; done
press B; press A   # saved
f=$((f + 20)); press C   # to the title

# Watching (when the run could be saved): the Replay item, a slot, a stage;
# presses over the playback and the list, which the cancel button leaves.
if [ "$continued" -eq 0 ]; then
  title
  press A; press down; press down; press A
  f=$((f + 120)); presses $((RANDOM % 4)) down up; press A
  f=$((f + 10)); presses $((RANDOM % 3)) down up; press A
  block "wait play"
  presses 12000 up down left right A A X C - - - - - - - -
  title until
else
  title
fi

# The records, pressed at random, then Quit.
press A; press down; press down; press down; press A
f=$((f + 30)); presses $((10 + RANDOM % 30)) up down left right A A
f=$((f + 30)); press C 30; press C 30; press C 30; press C 30
title
press C; press A

printf '%s\n' "${lines[@]}" >input.txt
code=0
start=$(date +%s)
"$runner" --input input.txt --frames 1000000 \
  $([ "$invulnerable" -eq 1 ] && echo --fixture invulnerable) >runner.txt 2>&1 || code=$?
grep -q 'エラー' log.txt && [ "$code" -eq 0 ] && code=100
scenes=""
for s in 'タイトル画面へ' 'ステージ画面へ' 'エンディング画面へ' 'リザルト画面へ' 'リプレイ画面へ' '記録画面へ'; do
  scenes+="$(grep -c "$s" log.txt 2>/dev/null),"
done
saved=$(ls rpy/*.rpy 2>/dev/null | wc -l)
echo "$seed $code ${scenes%,} saved=$saved $(($(date +%s) - start))s"
exit "$code"
