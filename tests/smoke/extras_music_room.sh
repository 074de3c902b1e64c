#!/usr/bin/env bash
# The music room from the title's Music Room: each piece of the sound table
# chosen in turn and played for twelve seconds, then back to the title. The
# mix is captured in game time: every ten seconds of it from the first
# choice on is music, never silence, and never clips. SHOTS=folder keeps a
# picture of the room with each piece playing.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"

pieces=6
{
  # The title: up past Quit to the Music Room.
  printf 'wait title\n5 A\n6 -\n9 up\n10 -\n13 up\n14 -\n17 A\n18 -\nwait music-room\n40 A\n41 -\n'
  f=40
  for ((i = 0; i < pieces; i++)); do
    echo "$((f + 400)) shot music_room_$i.png"
    f=$((f + 700))
    [ "$i" -lt $((pieces - 1)) ] && printf '%s down\n%s -\n%s A\n%s -\n' "$f" "$((f + 1))" "$((f + 10))" "$((f + 11))"
  done
  printf '%s C\n%s -\nwait title\n10 -\n' "$f" "$((f + 1))"
} >input.txt
"$runner" --input input.txt --frames 5000 --audio-stats audio.json >out.txt 2>&1 || { cat out.txt; fail "the music room did not run"; }
for line in 'ミュージックルームへ遷移しました。' 'ミュージックルームを終了しました。'; do
  grep -q "$line" log.txt || fail "no '$line'"
done
[ "$(grep -c 'タイトル画面へ遷移しました。' log.txt)" -eq 2 ] || fail "not back at the title"
[ "$(sed -n 's/.*"fullScaleSamples": \([0-9]*\).*/\1/p' audio.json)" = 0 ] || fail "the music clipped"
# The first choice comes about three seconds in; the pieces play 71 seconds.
quiet=$(sed -n 's/.*"from": \([0-9]*\), "peakDbfs": [-0-9.]*, "rmsDbfs": \([-0-9.]*\).*/\1 \2/p' audio.json |
  awk '$1 >= 10 && $1 < 70 && $2 < -45 { print $1 }')
[ -z "$quiet" ] || { cat audio.json; fail "silence in the music room from second(s) $quiet"; }
[ "$(sed -n 's/.*"from": \([0-9]*\),.*/\1/p' audio.json | tail -1)" -ge 70 ] || fail "the capture is too short"
if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS" && cp -- music_room_*.png "$SHOTS"/; fi
echo "ok"
