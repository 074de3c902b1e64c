#!/usr/bin/env bash
# Morrit joins once a normal game is cleared. Before: the character panel
# skips her (two moves down come back to Tessaly). A whole game (Tessaly,
# Normal, invulnerable, shot tapped, the switch button held to hurry the
# conversations and tallies) sets the score file's unlock byte and the result
# says so; a second clear says nothing new. Then Morrit is chosen and plays
# both stages, each of her conversations box by box, to her own ending
# ("dat\ending_story3.dat"). Waits on what the game shows, so the stages may
# change length. SHOTS=folder keeps the pictures: the unlock notice, her
# character panel, every box of her dialogues and her ending.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
flag() { [ -f dat/score.dat ] || { echo 0; return; }; od -An -tu1 -j 10396 -N1 dat/score.dat | tr -d ' '; }
keep() { if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS" && cp -- *.png "$SHOTS"/; fi; rm -f -- *.png; }

# Game Start, Normal, then on the character panel two moves down, decided.
title() {
  printf 'wait title\n5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n40 down\n41 -\n80 down\n81 -\n110 shot %s.png\n130 A\n131 -\n' "$1"
}
# A whole game with shot tapped and switch held, then the result.
whole_game() {
  echo "wait play 1"
  for ((t = 1; t < 70000; t += 8)); do echo "$t A+X"; echo "$((t + 4)) X"; done
  echo "until result"
  echo "200 shot $1.png"
}

# Plays input.txt invulnerable; the run must end in the result of a cleared
# game of character $2.
play() {
  "$runner" --input input.txt --fixture invulnerable --frames 80000 --dump-state state.json >out.txt 2>&1 ||
    { cat out.txt; fail "$1 did not run"; }
  is character "$2"
  is stage 3
}

rm -f dat/score.dat  # a fresh installation
{ title before; whole_game unlocked; } >input.txt
play "the first clear" 0
is extraUnlocked 1
[ "$(flag)" = 1 ] || fail "the cleared game did not set the unlock byte"
[ "$(stat -c %s dat/score.dat)" -eq 10400 ] || fail "the score file is no longer 10400 bytes"
keep

# Cleared once more: nothing new to say.
{ title again; whole_game cleared_again; } >input.txt
play "the second clear" 2
is extraUnlocked 0
rm -f -- *.png

# Morrit's game, box by box: wait for each conversation, shoot each box,
# move it on with shot; shot held in between (which never skips a box).
talk() {
  local f=45 i
  echo "wait dialogue $stage"
  for ((i = 1; i <= $2; i++)); do
    echo "$f shot $1_$i.png"; echo "$((f + 5)) A"; echo "$((f + 6)) -"
    f=$((f + 50))
    [ "$i" = "${3:-0}" ] && f=$((f + 45))  # a box cleared away: the next comes 40 frames later
  done
  echo "wait play $stage"
}
{
  title morrit_panel
  stage=1; echo "wait play 1"; echo "1 A"; echo "until dialogue 1"
  talk s1_before 4; echo "1 A"; echo "until dialogue 1"
  talk s1_arrival 4 3; echo "1 A"; echo "until dialogue 1"
  talk s1_after 3; echo "1..100000/60 A"; echo "until play 2"
  stage=2; echo "1 A"; echo "until dialogue 2"
  talk s2_forest 3; echo "1 A"; echo "until dialogue 2"
  talk s2_card 3; echo "1 A"; echo "until dialogue 2"
  talk s2_after 2; echo "1..100000/60 A"; echo "until ending"
  for ((f = 700; f < 9000; f += 1100)); do echo "$f shot ending_$f.png"; done
  echo "until result"
} >input.txt
play "Morrit's game" 2
[ "$(ls s1_*.png s2_*.png | wc -l)" -eq 19 ] || fail "not every box of her dialogues was seen"
grep -q "エンディングストーリーを読み込みました。" log.txt ||
  fail "no ending story was read"
keep
echo "ok"
