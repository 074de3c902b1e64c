#!/usr/bin/env bash
# A cleared normal game, end to end: Normal, both stages under the rain with
# the invulnerable fixture (the stages have no enemies yet: the script taps
# the shot button, which moves the stage-2 dialogue and the tally on, and
# holds the switch button, which hurries the tally and the ending), the
# ending, the result with the name "TES", the replay saved into slot 1 and
# back to the title. The saved replay of both stages passes --verify-replay
# (which prints its speed), and a copy with one input byte changed fails it,
# naming the stage and frame. Tessaly's run always; Pelliwen's as well when
# the runner draws only the frames a shot asks for (Morrit cannot be chosen
# at the title). SHOTS=folder keeps the pictures.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
source "$here/lib/press_script.bash"
need_shot_only_drawing

characters="0"
"$runner" --help | grep -q -- '--draw-all' && characters="0 1"
names=(Tessaly Pelliwen)

for c in $characters; do
  mkdir "$work/c$c" && cp -r "$rundir"/. "$work/c$c"/ && cd "$work/c$c" || fail "cannot copy the run directory"
  script_start
  press A; press A; press A            # ends the intro, Game Start, Normal
  if [ "$c" -eq 1 ]; then press down; wait_to 45; fi
  press A
  # Both stages: the shot button tapped, the switch button held.
  for ((t = 160; t < 3900; t += 8)); do echo "$t A+X" >>input.txt; echo "$((t + 4)) X" >>input.txt; done
  f=1000; shot "c${c}_stage1"
  f=3000; shot "c${c}_stage2"
  f=3880; shot "c${c}_ending_start"
  f=4000; shot "c${c}_ending_story"
  f=4300; shot "c${c}_ending_late"
  # The ending ends about pass 4560 and the result takes names from about 4700.
  f=4900; shot "c${c}_result_start"
  press down; press right; press right; press right; press right; press A   # T
  press up; press A                                                          # E
  press down; press left; press A                                            # S
  press B; press A; rest 10; shot "c${c}_result_done"
  press A                              # on to the replay menu after the fade-out
  rest 160; shot "c${c}_replay_question"
  press A; press A                     # はい, slot 1
  press B; press A                     # saved under the name "A"
  rest 20; shot "c${c}_replay_saved"
  press C; rest 100                    # to the title
  run_script "run_c$c" --fixture invulnerable --fixture rain
  for line in 'エンディング画面へ遷移しました。' 'エンディング画面を終了しました。' 'リザルト画面を終了しました。' \
              'リプレイ画面を終了しました。'; do
    grep -q "$line" log.txt || fail "${names[$c]}: no '$line'"
  done
  [ "$(grep -c 'ステージ画面を終了しました。' log.txt)" -eq 2 ] || fail "${names[$c]}: not two stages"
  [ "$(grep -c 'タイトル画面へ遷移しました。' log.txt)" -eq 2 ] || fail "${names[$c]}: not back at the title"
  [ -s rpy/tamvel_replay01.rpy ] || fail "${names[$c]}: no replay in slot 1"
  # Both stages cleared: stage 3 in the header, the run at rank 1 with the stage 3.
  [ "$(od -An -tu2 -j 118 -N2 rpy/tamvel_replay01.rpy | tr -d ' ')" -eq 3 ] || fail "the replay's stage is not 3"
  record=$((8 + (c * 6 + 2) * 10 * 48))
  [ "$(int_at dat/score.dat $((record + 4)))" -eq 20 ] || fail "${names[$c]}: rank 1 is not named T"
  [ "$(od -An -tu2 -j $((record + 44)) -N2 dat/score.dat | tr -d ' ')" -eq 3 ] || fail "rank 1's stage is not 3"
done

cd "$work/c0" || fail "no first run"
verify rpy/tamvel_replay01.rpy 0 'replay reproduced: 2 stage' --fixture invulnerable --fixture rain
# Run 100 of stage 1's input has its switch button flipped for four frames:
# the other support absorbs from then on.
copy_with_byte rpy/tamvel_replay01.rpy broken.rpy $((120 + 32 + 52 + 28 + 100 * 4)) 128
verify broken.rpy 1 'replay differs in stage 1 at frame' --fixture invulnerable --fixture rain
echo "ok"
