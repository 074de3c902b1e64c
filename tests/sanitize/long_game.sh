#!/usr/bin/env bash
# The sanitizer build's long game: long_game.input played from the title with
# the absorb fixture through a practice (pause, retry, back to the title) and
# a normal game (pause, losing every life, continue) to the end of stage 2.
# Usage: long_game.sh RUNNER RUN_DIR   (KEEP=folder keeps its log, state
# dump and the runner's messages there)
# The input waits for what the game shows, so the frame cap is generous;
# the run goes through the ending and the result scene to that cap.
set -u
here=$(cd "$(dirname "$0")" && pwd)
runner=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
rundir=$2
work=$(mktemp -d)
keep=${KEEP:-}
[ -n "$keep" ] && keep=$(mkdir -p "$keep" && cd "$keep" && pwd)
trap '[ -n "$keep" ] && cp "$work"/log.txt "$work"/state.json "$work"/runner.txt "$keep"/ 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- runner"; cat runner.txt; echo "--- log.txt"; tail -30 log.txt; exit 1; }
count() { grep -c "$1" log.txt; }

cp -r "$rundir"/. "$work"/ && cd "$work" || fail "cannot copy the run directory"
start=$(date +%s)
"$runner" --input "$here/long_game.input" --fixture absorb --frames 60000 --dump-state state.json 2>runner.txt
code=$?
echo "long game: $(grep -c '' log.txt) log lines in $(( $(date +%s) - start )) s, exit code $code"

[ "$code" -eq 0 ] || fail "exit code $code"
grep -q "waited for" runner.txt && fail "the input stopped waiting: $(cat runner.txt)"
grep -q 'リザルト画面へ遷移しました。' log.txt || fail "the run did not reach the result scene"
grep -q 'エラー' log.txt && fail "an error was logged"
# Practice, retried practice, stage 1, stage 2; the title at the start and once more.
[ "$(count 'ステージ画面へ遷移しました。')" -eq 4 ] || fail "$(count 'ステージ画面へ遷移しました。') stages started, expected 4"
[ "$(count 'タイトル画面へ遷移しました。')" -eq 2 ] || fail "the title did not come back once"
grep -q '"stage": 3,' state.json || fail "the run did not clear stage 2: $(grep '"stage"' state.json)"
# The score's last two digits count the continues: the one the input asks
# for, and any the stages' own enemies and bosses cause after it.
score=$(sed -n 's/^  "scoreLow": \([0-9]*\),$/\1/p' state.json)
[ -n "$score" ] && [ $((score % 100)) -ge 1 ] || fail "a continue expected, the score is '$score'"
echo "ok"
