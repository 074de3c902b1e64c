# Shared by the stage smoke scripts: a scratch copy of the run directory to
# play in, and checks on the runner's state dump (state.json).
# Usage: source this file with the script's own arguments (runner, run dir).
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; echo "--- state.json"; cat state.json 2>/dev/null; echo "--- log.txt"; tail -20 log.txt 2>/dev/null; exit 1; }
value() { sed -n "s/^  \"$1\": \(-\{0,1\}[0-9.]*\),\{0,1\}\$/\1/p" state.json; }
atleast() { local v; v=$(value "$1"); [ -n "$v" ] && [ "${v%.*}" -ge "$2" ] || fail "$1 is '$v', expected at least $2"; }
is() { [ "$(value "$1")" = "$2" ] || fail "$1 is '$(value "$1")', expected $2"; }

cp -r "$rundir"/. "$work"/ && cd "$work" || fail "cannot copy the run directory"

# Input lines from frame $1 to $2 (exclusive): shot held, the stick swinging
# across the field every second, and every ten seconds a second up to the top
# (to draw the items in) and back down.
sweep() {
  local t x y
  for ((t = $1; t < $2; t += 60)); do
    x=$(( (t / 60) % 2 ? 700 : -700 ))
    y=0
    if (( t % 600 == 0 )); then y=-1000; elif (( t % 600 == 60 )); then y=1000; fi
    echo "$t A $x $y"
  done
}
