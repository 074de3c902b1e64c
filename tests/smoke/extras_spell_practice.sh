#!/usr/bin/env bash
# Spell practice from the title's practice panel, every card of both bosses
# in turn, each straight from its list and back to it: first each captured
# (invulnerable, shot held; in Japanese), then each timed out (invulnerable,
# nothing held; in English), then each failed (nothing held, hit). The
# practice file counts every start and capture, the game's spell results
# stay as they were, and the list comes back after every card. Before that,
# after stage 1 of a game, the cards met in it are offered and Lavirre's are
# not. About 5 seconds. Waits on what the game shows.
# SHOTS=folder keeps the pictures: the lists and a practised card.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"

rm -f log.txt ./*.png  # what the run directory may hold from other runs
cards=5  # Sollvane's three and Lavirre's two, in the list's order
u32() {
  local v=$1
  printf "\\$(printf %03o $((v & 255)))\\$(printf %03o $(((v >> 8) & 255)))"
  printf "\\$(printf %03o $(((v >> 16) & 255)))\\$(printf %03o $(((v >> 24) & 255)))"
}
# The game's spell results with one start of each card on the list for
# Tessaly on Normal.
results() {
  local i s
  u32 126
  for ((i = 0; i < 126; i++)); do
    s=$(((i / 6) % 7))
    if ((i < 42 && i % 6 == 2 && s != 4 && s != 5)); then u32 1; else u32 0; fi
  done
  for ((i = 0; i < 126; i++)); do u32 0; done
}
# The word at offset $3 of card $1's entry for Tessaly on Normal in file $2
# (4: attempts, 508: captures), and both as attempts/captures.
count() { od -An -tu4 -j $(($3 + 4 * ($1 * 6 + 2))) -N4 "$2" | tr -d ' '; }
counts() { echo "$(count "$1" "$2" 4)/$(count "$1" "$2" 508)"; }
language() { printf '[config]\nscreenType=2\nlanguage=%s\n' "$1" >config.ini; }
keep() { if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS" && cp -- *.png "$SHOTS"/; fi; rm -f -- *.png; }

# Practice Start, Normal, Tessaly, then the row under the two stages.
title() {
  echo "wait title"
  local f=5 key
  for key in A down A A A down down; do echo "$f $key"; echo "$((f + 1)) -"; f=$((f + 4)); done
  echo "$((f + 20)) A"; echo "$((f + 21)) -"
}
# Every card from the list, $1 held through it; the list is shot before
# each card ($2 names the pictures) and the card at frame 300 of play.
every_card() {
  local i
  for ((i = 0; i < cards; i++)); do
    echo "wait spell-list"
    echo "40 shot ${2}_list_$i.png"
    ((i > 0)) && printf '45 down\n46 -\n'
    printf '55 A\n56 -\nwait play\n1 %s\n300 shot %s_card_%s.png\n9000 -\nuntil spell-list\n' "$1" "$2" "$i"
  done
  printf 'wait spell-list\n40 shot %s_list_%s.png\n' "$2" "$cards"
}
# Plays input.txt with the options given; the run must come back to the
# list once more than it left it, and leave the game's results alone.
play() {
  cp dat/spellresult.dat before.dat
  "$runner" --input input.txt --frames 60000 --dump-state state.json "$@" >out.txt 2>&1 ||
    { cat out.txt; fail "spell practice did not run ($*)"; }
  grep -q 'エラー' log.txt && fail "an error was logged"
  [ "$(grep -c 'スペルカード練習画面へ遷移しました。' log.txt)" -eq $((cards + 1)) ] || fail "not back at the list after each card"
  cmp -s before.dat dat/spellresult.dat || fail "the game's spell results changed"
  rm -f log.txt
}
expect() {
  local i
  for ((i = 0; i < cards; i++)); do
    local card=$((i < 3 ? i : 6))
    [ "$(counts $card dat/spellpractice.dat)" = "$1" ] || fail "card $card counted $(counts $card dat/spellpractice.dat), expected $1"
  done
}

# The cards met in a game are offered: stage 1 of a game (invulnerable,
# shot tapped, switch held), back to the title from the pause menu once
# stage 2 begins, then the list. Lavirre's cards are unknown, so the cursor
# goes up from the first card round to Sollvane's last.
rm -f dat/spellpractice.dat dat/spellresult.dat
language ja
{
  printf 'wait title\n5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n40 A\n41 -\nwait play 1\n'
  for ((t = 1; t < 30000; t += 8)); do echo "$t A+X"; echo "$((t + 4)) X"; done
  printf 'until play 2\n1 E\n2 -\n20 down\n21 -\n25 down\n26 -\n30 A\n31 -\n40 down\n41 -\n45 A\n46 -\n'
  title
  printf 'wait spell-list\n40 shot met_in_a_game.png\n45 up\n46 -\n55 A\n56 -\nwait play\n10 -\n'
} >input.txt
"$runner" --input input.txt --fixture invulnerable --frames 40000 --dump-state state.json >out.txt 2>&1 ||
  { cat out.txt; fail "the game and the list did not run"; }
is playMode 3
is practiceSpell 2
for card in 0 1 2; do [ "$(count $card dat/spellresult.dat 4)" = 1 ] || fail "card $card was not met in the game"; done
[ "$(count 3 dat/spellresult.dat 4)" = 0 ] || fail "card 3 counted without stage 2"
# The game closed during the card: its start is counted all the same.
[ "$(counts 2 dat/spellpractice.dat)" = 1/0 ] || fail "the practice was not counted"
rm -f log.txt dat/spellpractice.dat
keep

results >dat/spellresult.dat
{ title; every_card A captured; } >input.txt
play --fixture invulnerable
expect 1/1
is spellsCaptured 1
keep

language en
{ title; every_card - timed_out; } >input.txt
play --fixture invulnerable
expect 2/1
is spellsTimedOut 1
keep

language ja
{ title; every_card - failed; } >input.txt
play
expect 3/1
is misses 1
is spellsEnded 0
keep
[ ! -e dat/spellpractice.dat.tmp ] || fail "a temporary file was left"
echo "ok"
