#!/usr/bin/env bash
# Stage 1 of a normal game on Normal, with shot held and the ship sweeping
# the bottom of the field (now and then up to the top to draw the items in),
# once with Tessaly and once with Pelliwen (Morrit is not offered by the
# title): enemies come and fall, items are picked up, and the score, item and
# kill counters of the state dump rise with them. About 2000 frames each.
# SHOTS=folder keeps the screenshots.
source "$(dirname "$0")/lib/stage_run.bash" "$@"

play() {  # name, 1 for Pelliwen
  {
    echo "# Ends the intro, Game Start, Normal, then the character; play starts about frame 110."
    echo "5 A"; echo "6 -"; echo "9 A"; echo "10 -"; echo "13 A"; echo "14 -"
    if [ "$2" -eq 1 ]; then echo "28 down"; echo "29 -"; f=58; else f=17; fi
    echo "$f A"; echo "$((f + 1)) -"
    for ((t = 120; t < 2100; t += 60)); do
      x=$(( (t / 60) % 2 ? 700 : -700 ))
      y=0
      if (( t % 600 == 0 )); then y=-1000; elif (( t % 600 == 60 )); then y=1000; fi
      echo "$t A $x $y"
    done
  } >input.txt
  "$runner" --input input.txt --frames 2100 --shot 700:"$1"_fairies.png --shot 1500:"$1"_spirits.png \
      --shot 2100:"$1"_end.png --dump-state state.json
  local code=$?
  [ "$code" -eq 0 ] || fail "$1: exit code $code, expected 0"
  grep -q 'エラー' log.txt && fail "$1: an error was logged"
  is stageState 0
  is character "$2"
  atleast enemiesDestroyed 30
  atleast enemiesDestroyedAll 30
  atleast itemsSpawned 30
  atleast itemsCollected 5
  atleast gaugeItems 5
  atleast scoreLow 50000
  atleast maxEnemies 4
  atleast maxItems 5
  [ -n "$(value enemies)" ] && [ -n "$(value items)" ] || fail "$1: no enemy or item count in the dump"
  [ -n "${SHOTS:-}" ] && cp "$1"_*.png "$SHOTS"/ && cp state.json "$SHOTS/$1.json"
  rm -f log.txt
}

play tessaly 0
play pelliwen 1
echo "ok"
