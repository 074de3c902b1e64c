#!/usr/bin/env bash
# A cleared normal game, end to end: Normal, both stages cut short to a few
# enemies and one word of dialogue each (the flow between the scenes is what
# is tried here, not the stages), under the rain with the invulnerable
# fixture. The script taps the shot button, which moves the dialogues and the
# tallies on, and holds the switch button, which hurries the tallies and the
# ending. Then the ending, the result with the name "TES" at rank 1 of a
# table of zero records, the replay saved into slot 1 and back to the title.
# The saved replay of both stages passes --verify-replay (which prints its
# speed), and a copy with one input byte changed fails it, naming the stage
# and frame. Tessaly's run always; Pelliwen's as well when the runner draws
# only the frames a shot asks for (Morrit joins only after a cleared game:
# extras_morrit.sh plays her).
# Tessaly's run is played in Japanese and Pelliwen's in English, and each
# replay verifies in the other language too.
# About 2700 frames a run. SHOTS=folder keeps the pictures.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
source "$here/lib/press_script.bash"
need_shot_only_drawing

# The short stages. Every run's story entry holds the one conversation its
# stage's dialogue event opens.
short=$work/short
cp -r "${ORRANDEL_SOURCE_DIR:?the source folder}/content" "$short" || fail "cannot copy the content"
rm -f "$short"/story/*_stage*.txt
say() { printf '%s\nsay %s 0 | %s\nen | Let us go.\nend\n' "$1" "$2" "$3" >"$short/story/$4.txt"; }
say 'for Tessaly stage 1' Tessaly 行きましょう。 e0
say 'for Pelliwen stage 1' Pelliwen 行きましょう。 e1
say 'for Morrit stage 1' Morrit 行きましょう。 e2
say 'for Tessaly stage 2' Tessaly 森の入り口ね。 e3
say 'for Pelliwen stage 2' Pelliwen 森の入り口ね。 e4
say 'for Morrit stage 2' Morrit 森の入り口ね。 e5
cat >"$short/stage/stage1.txt" <<'STAGE'
30    event dialogue
60    info 110 value=1
90    info 100
200   enemy Kedama1 x=80  y=-20 param=1
220   enemy Kedama1 x=340 y=-20 param=0
400   enemy Elf1 lane=3  x=100
410   enemy Elf1 lane=14 x=320
500   event camera
590   bomb enemies
590   bomb bullets
590   event camera
600   end clear
610   end fade
STAGE
cat >"$short/stage/stage2.txt" <<'STAGE'
30    event dialogue
60    info 110 value=3
90    info 101
200   enemy Kedama2 x=100 y=-20 param=0
200   enemy Kedama2 x=320 y=-20 param=1
380   enemy Elf2 x=-10 y=60 param=1
390   enemy Elf2 x=430 y=60 param=2
500   event camera
590   bomb enemies
590   bomb bullets
590   event camera
600   end clear
610   end fade
STAGE

characters="0"
"$runner" --help | grep -q -- '--draw-all' && characters="0 1"
names=(Tessaly Pelliwen)
languages=(ja en)

for c in $characters; do
  mkdir "$work/c$c" && cp -r "$rundir"/. "$work/c$c"/ && cd "$work/c$c" || fail "cannot copy the run directory"
  "$(dirname "$runner")/orrandel-gen" --content "$short" --out . --only packs >gen.txt 2>&1 ||
    { cat gen.txt; fail "the short stages did not build"; }
  # Tessaly's run is played in Japanese, Pelliwen's in English.
  printf '[config]\nscreenType=2\nlanguage=%s\n' "${languages[$c]}" >config.ini
  # A score table whose every record is 0: the size and version fields, then zeros.
  printf '\xa0\x28\x00\x00\x17\xea\x13\x00' >dat/score.dat
  head -c 10392 /dev/zero >>dat/score.dat
  script_start
  press A; press A; press A            # ends the intro, Game Start, Normal
  if [ "$c" -eq 1 ]; then press down; wait_to 45; fi
  press A
  # Both stages and the ending: the shot button tapped, the switch button held.
  for ((t = 160; t < 2240; t += 8)); do echo "$t A+X" >>input.txt; echo "$((t + 4)) X" >>input.txt; done
  f=500; shot "c${c}_stage1"
  f=1200; shot "c${c}_stage2"
  f=1800; shot "c${c}_ending_story"
  f=2150; shot "c${c}_ending_late"
  # The ending ends about pass 2300 and the result takes names from about 2450.
  f=2500; shot "c${c}_result_start"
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
# A replay plays the same in the other language: its dialogue boxes are the
# same boxes, only in other words.
sed -i 's/^language=ja$/language=en/' config.ini
verify rpy/tamvel_replay01.rpy 0 'replay reproduced: 2 stage' --fixture invulnerable --fixture rain
sed -i 's/^language=en$/language=ja/' config.ini
if [ -d "$work/c1" ]; then
  (cd "$work/c1" && sed -i 's/^language=en$/language=ja/' config.ini &&
   verify rpy/tamvel_replay01.rpy 0 'replay reproduced: 2 stage' --fixture invulnerable --fixture rain) || exit 1
fi
# Run 60 of stage 1's input has its switch button flipped for four frames:
# the other support absorbs from then on.
copy_with_byte rpy/tamvel_replay01.rpy broken.rpy $((120 + 32 + 52 + 28 + 60 * 4)) 128
verify broken.rpy 1 'replay differs in stage 1 at frame' --fixture invulnerable --fixture rain
echo "ok"
