# Shared by the records smoke scripts: writing an input script press by press
# with screenshots along the way, running it, and checking files and replays.
# Needs fail() from stage_run.bash, $runner and the working directory.

# These runs are thousands of frames long: with a runner that draws every
# frame they take many minutes, so they run only where the runner draws just
# the frames a shot asks for (it then has --draw-all), or when
# ORRANDEL_SLOW_SMOKE is set. Otherwise the script reports itself skipped.
need_shot_only_drawing() {
  "$runner" --help | grep -q -- '--draw-all' && return 0
  [ -n "${ORRANDEL_SLOW_SMOKE:-}" ] && return 0
  echo "skipped: this runner draws every frame (set ORRANDEL_SLOW_SMOKE=1 to run it anyway)"
  exit 77
}

# Starts a new script at frame 5.
script_start() { f=5; : >input.txt; shots=(); shotFiles=(); }
# Holds a button (or '+'-joined buttons) for one frame, then three frames of nothing.
press() { echo "$f $1" >>input.txt; echo "$((f + 1)) -" >>input.txt; f=$((f + 4)); }
rest() { f=$((f + $1)); }
wait_to() { [ "$f" -le "$1" ] || fail "the script is at frame $f, past $1"; f=$1; }
# A screenshot of the frame before the next press (a press is seen by the
# frame it is made in, and so is that frame's picture), as NAME.png.
shot() { shots+=(--shot "$((f - 1)):$1.png"); shotFiles+=("$1.png"); }
# Runs the script up to the current frame (plus the given runner options).
run_script() {
  local name=$1; shift
  "$runner" --input input.txt --frames "$f" "${shots[@]}" "$@" >"$name.out" 2>&1
  local code=$?
  [ "$code" -eq 0 ] || { cat "$name.out"; fail "$name: exit code $code"; }
  grep -q 'エラー' log.txt && fail "$name: an error was logged"
  cp log.txt "$name.log"
  if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS" && cp "${shotFiles[@]}" "$SHOTS"/; fi
  true
}
# The little-endian i32 at a byte offset of a file.
int_at() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
sjis_log() { iconv -f SHIFT-JIS -t UTF-8 "$1"; }
# A copy of a file with the bits of a mask flipped in one byte.
copy_with_byte() {
  cp "$1" "$2"
  local old new
  old=$(od -An -tu1 -j "$3" -N1 "$1" | tr -d ' ')
  new=$((old ^ $4))
  printf "$(printf '\\%03o' "$new")" | dd of="$2" bs=1 seek="$3" conv=notrunc status=none
  [ "$(od -An -tu1 -j "$3" -N1 "$2" | tr -d ' ')" -eq "$new" ] || fail "cannot change byte $3 of $2"
}
# --verify-replay FILE: the exit code and a part of the first line of its output.
verify() {
  local file=$1 code=$2 text=$3; shift 3
  "$runner" "$@" --verify-replay "$file" >verify.out 2>&1
  local got=$?
  cat verify.out
  [ "$got" -eq "$code" ] || fail "--verify-replay $file: exit code $got, expected $code"
  grep -q "$text" verify.out || fail "--verify-replay $file: no '$text'"
}
