#!/usr/bin/env bash
# The sound of a whole game, mixed by the kit at the default volumes in game
# time: the title, both stages with shots, hits, bombs, releases, a few
# misses and the boss cards, the ending and the result. Absorbable bullets
# fly at the ship (the absorb fixture) so the gauge fills and the bomb button
# releases it; a second press soon after drops a bomb. For a while in stage 1
# the other support is active and those bullets hit. Nothing in the mix may
# reach full scale, and its peak stays at or below -1 dBFS.
# KEEP=folder keeps the measurements (audio.json) and the log there.
source "$(dirname "$0")/lib/stage_run.bash" "$@"

# Lines from frame $1 to $2 (exclusive): shot held but let go one frame a
# second (a new press moves a conversation on), the stick swinging across the
# field and up to the items every ten seconds; every twelve seconds the bomb
# button twice, a second apart. With $3 set, the support is switched at
# frames 1500 and 1800.
play() {
  local t x y b
  for ((t = $1; t < $2; t += 60)); do
    x=$(( (t / 60) % 2 ? 700 : -700 ))
    y=0
    if (( t % 600 == 0 )); then y=-1000; elif (( t % 600 == 60 )); then y=1000; fi
    b=A
    if (( t % 720 == 360 || t % 720 == 420 )); then b=A+C; fi
    if [ -n "${3:-}" ] && (( t == 1500 || t == 1800 )); then b=A+X; fi
    echo "$t - $x $y"
    echo "$((t + 1)) $b $x $y"
    [ "$b" = A ] || echo "$((t + 3)) A $x $y"
  done
}
{
  echo "wait title"
  echo "# Game Start, Normal, Tessaly"
  for f in 5 9 13 17; do echo "$f A"; echo "$((f + 1)) -"; done
  echo "wait play 1"
  play 1 200000 switch
  echo "until play 2"
  play 1 200000
  echo "until result"
} >input.txt
# A generous cap: the game reaches the result after about 33000 frames and
# then waits there.
"$runner" --input input.txt --fixture absorb --frames 60000 --audio-stats audio.json --dump-state state.json \
  2>runner.txt
code=$?
[ -n "${KEEP:-}" ] && mkdir -p "$KEEP" && cp audio.json log.txt state.json "$KEEP"/
[ "$code" -eq 0 ] || fail "exit code $code: $(cat runner.txt)"
grep -q 'エラー' log.txt && fail "an error was logged"
grep -q 'リザルト画面へ遷移しました。' log.txt || fail "the run did not reach the result scene"
atleast releaseCount 5

number() { sed -n "s/^  \"$1\": \(-\{0,1\}[0-9.]*\),\{0,1\}\$/\1/p" audio.json; }
seconds=$(number seconds)
peak=$(number peakDbfs)
full=$(number fullScaleSamples)
echo "mix of the whole game: $seconds s, peak $peak dBFS, $full samples at full scale"
[ "$full" = 0 ] || fail "$full samples at full scale"
awk -v p="$peak" 'BEGIN { exit !(p <= -1.0) }' || fail "the peak is $peak dBFS, above -1 dBFS"
# Not vacuous: the stages are loud.
loud=$(grep -c '"rmsDbfs": -\(1[0-9]\|2[0-4]\)\.' audio.json)
[ "$loud" -ge 30 ] || fail "only $loud ten-second windows louder than -25 dBFS RMS"
echo "ok"
