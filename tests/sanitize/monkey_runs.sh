#!/usr/bin/env bash
# Many monkey runs (monkey.sh) of the sanitizer build, a few at a time: seeds
# FIRST .. FIRST+COUNT-1, odd ones with the invulnerable fixture. Prints a line
# per run and a summary; a run that fails keeps its input script, log and the
# runner's messages (the sanitizer's report) in FAILED_DIR/SEED.
# Usage: monkey_runs.sh RUNNER RUN_DIR COUNT [PARALLEL [FIRST]]
#   (FAILED_DIR defaults to monkey-failed in the working directory)
set -u
here=$(cd "$(dirname "$0")" && pwd)
runner=$1 rundir=$2 count=$3 parallel=${4:-2} first=${5:-1}
failed_dir=${FAILED_DIR:-$PWD/monkey-failed}
results=$(mktemp)
trap 'rm -f "$results"' EXIT
start=$(date +%s)
export here runner rundir failed_dir
seq "$first" $((first + count - 1)) | xargs -P "$parallel" -I{} bash -c '
  line=$(KEEP="$failed_dir/{}" "$here/monkey.sh" "$runner" "$rundir" {})
  if [ $? -ne 0 ]; then line="$line FAILED (kept in $failed_dir/{})"; else rm -rf "$failed_dir/{}"; fi
  echo "$line"' | tee "$results"
runs=$(grep -c '' "$results")
bad=$(grep -c FAILED "$results")
echo "monkey: $runs runs in $(( $(date +%s) - start )) s, $((runs - bad)) clean, $bad failed;" \
     "scenes entered (title,stage,ending,result,replay,records):" \
     "$(awk '{split($3, s, ","); for (i = 1; i <= 6; i++) t[i] += s[i]} END {printf "%d,%d,%d,%d,%d,%d", t[1], t[2], t[3], t[4], t[5], t[6]}' "$results");" \
     "runs that saved a replay: $(grep -c 'saved=[1-9]' "$results")"
[ "$bad" -eq 0 ]
