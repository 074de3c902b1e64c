#!/usr/bin/env bash
# A normal game lost under the rain fixture, end to end through the records
# scenes. Run 1: Normal, Pelliwen, a still ship; after the last life the
# continue offer is declined, the result scene takes the name "PEL" (rank 1
# in a score table of zero records), the replay is saved into slot 1 under
# the name "A", and the replay menu leaves for the title. Run 2: the title's
# Replay item, slot 1, stage 1, the playback to its end and back to the list;
# then the records views. The saved replay passes --verify-replay, and a copy
# with one input byte changed fails it; copies the list would show as damaged
# are refused as unplayable (exit code 2). SHOTS=folder keeps the pictures.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
source "$here/lib/press_script.bash"
need_shot_only_drawing

# A score table whose every record is 0: the size and version fields, then zeros.
printf '\xa0\x28\x00\x00\x17\xea\x13\x00' >dat/score.dat
head -c 10392 /dev/zero >>dat/score.dat

# --- run 1: the game, the result and the save --------------------------------
script_start
press A; press A; press A   # ends the intro, Game Start, Normal
press down; wait_to 45      # Pelliwen; the character cursor waits 20 frames
press A
wait_to 1300                # the ship is lost about play frame 1030 (pass 1170)
press down; press A         # give up: the result scene
wait_to 1460                # past its 120-frame fade-in
shot result_start
press down; press A         # P
press up; press right; press right; press right; press right; press A   # E
for i in 1 2 3 4 5 6 7; do press right; done; press A                    # L
shot result_name
press B; press A            # to the end cell, and the name is done
rest 10; shot result_done
press A                     # on to the replay menu after the fade-out
rest 160; shot replay_question
press A                     # はい
rest 20; shot replay_slots
press A                     # slot 1 (empty): the name entry
rest 30; shot replay_name
press B; press A            # saved under the name "A"
rest 20; shot replay_saved
press C                     # leaves for the title
rest 100; shot title_again
run_script run1 --fixture rain
grep -q 'リザルト画面を終了しました。' log.txt || fail "run 1: no result scene"
[ "$(grep -c 'タイトル画面へ遷移しました。' log.txt)" -eq 2 ] || fail "run 1: not back at the title"
sjis_log dat/saveReplayLog.txt | grep -q 'リプレイを正しく保存しました。' || fail "the save log has no success"
[ -s rpy/tamvel_replay01.rpy ] || fail "no replay in slot 1"
ls dat/stage*_pry dat/stage*_ini >/dev/null 2>&1 && fail "the stage files outlived the save menu"
# Pelliwen, Normal, rank 1: the name P E L and the run's score.
record=$((8 + (1 * 6 + 2) * 10 * 48))
[ "$(int_at dat/score.dat $((record + 4)))" -eq 16 ] || fail "rank 1 is not named P"
[ "$(int_at dat/score.dat $((record + 8)))" -eq 5 ] || fail "rank 1's second glyph is not E"
score=$(int_at dat/score.dat $((record + 36)))
[ "$score" -gt 0 ] || fail "rank 1 has no score"
[ "$(int_at rpy/tamvel_replay01.rpy $((120 + 8)))" -eq "$score" ] || fail "the replay's final score is not the record's"

# --- run 2: watching it, and the records ---------------------------------------
script_start
press A; press down; press down; press A   # the Replay item
wait_to 130; shot watch_list
press A                     # slot 1: a full game that ended in stage 1
rest 10; shot watch_stages
press A                     # stage 1
wait_to 700; shot watch_playback
wait_to 1400; shot watch_back
press C                     # to the title
wait_to 1500
press A; press down; press down; press down; press A   # the records
wait_to 1640
press A; rest 30; shot records_runs_tessaly
press right; rest 30; shot records_runs_pelliwen
press C; rest 30
press down; press A; rest 30; shot records_practice
press C; rest 30
press down; press A; rest 30; shot records_spells
press C; rest 30
press C; rest 60
run_script run2 --fixture rain   # the replay was recorded under it
[ "$(grep -c 'リプレイ画面へ遷移しました。' log.txt)" -eq 2 ] || fail "run 2: the list did not reopen after the playback"
grep -q 'ステージ画面を終了しました。' log.txt || fail "run 2: no playback"
grep -q 'リプレイデータの読み込みに失敗しました。' log.txt && fail "run 2: the replay did not load"
grep -q '記録画面を終了しました。' log.txt || fail "run 2: the records scene did not end"

# --- the replay reproduces its run; one changed input byte does not ---------
verify rpy/tamvel_replay01.rpy 0 'replay reproduced: 1 stage' --fixture rain
# The third run of stage 1's input (after header, table, snapshot and input
# header; the still ship's runs are 255 frames long) gets the bomb button:
# a bomb at play frame 511 changes the run.
copy_with_byte rpy/tamvel_replay01.rpy broken.rpy $((120 + 32 + 52 + 28 + 2 * 4)) 64
verify broken.rpy 1 'replay differs in stage 1 at frame' --fixture rain
# Files the replay list shows as damaged cannot be played: a shot type the
# game has not, a full game of stage 0 and a stage input that counts one run
# fewer than the table.
copy_with_byte rpy/tamvel_replay01.rpy broken.rpy 92 3
verify broken.rpy 2 'is not a playable replay: a shot type of 3' --fixture rain
copy_with_byte rpy/tamvel_replay01.rpy broken.rpy 118 1
verify broken.rpy 2 'is not a playable replay: a full game of no stage' --fixture rain
copy_with_byte rpy/tamvel_replay01.rpy broken.rpy $((120 + 32 + 52 + 16)) 1
verify broken.rpy 2 'is not a playable replay: stage 1: its input holds' --fixture rain
echo "ok"
