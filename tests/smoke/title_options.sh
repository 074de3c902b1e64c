#!/usr/bin/env bash
# The title's options with scripted keys: volumes change and reach config.ini
# only through the save item; the key configuration swaps keys, and the new
# decide key works at once after applying.
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$rundir"/. "$work"/
cd "$work"

fail() { echo "FAIL: $*"; echo "--- log.txt"; cat log.txt 2>/dev/null; echo "--- config.ini"; cat config.ini; exit 1; }
key() { grep -q "^$1=$2\$" config.ini || fail "config.ini: $1 is not $2"; }

f=5
press() { echo "$f $1" >>input.txt; echo "$((f + 1)) -" >>input.txt; f=$((f + 4)); }
hold() { echo "$f $1" >>input.txt; f=$((f + $2)); echo "$f -" >>input.txt; f=$((f + 3)); }
to_options() { press down; press down; press down; press down; press A; }  # Option is item 5

# Volumes: BGM 80 -> 81 by decide, SE 100 -> 98 with two taps of left.
# Leaving the options by cancel keeps them out of the file.
"$runner" --frames 2 >/dev/null || fail "first start failed"
cp config.ini before.ini
volumes() {
  press A                 # ends the intro
  to_options
  press A                 # BGM +1
  press down
  press left
  press left              # SE 98
}
rm -f input.txt
f=5
volumes
press C                   # back to the main menu, unsaved
press C                   # Quit
press C
timeout 600 "$runner" --input input.txt
code=$?
[ "$code" -eq 0 ] || fail "volumes unsaved: exit code $code"
cmp -s config.ini before.ini || fail "config.ini changed without saving"

rm -f input.txt
f=5
volumes
press down
press down
press down
press down                # save, below the language
press A
press C
press C
timeout 600 "$runner" --input input.txt
code=$?
[ "$code" -eq 0 ] || fail "volumes saved: exit code $code"
key BGM 81
key SE 98

# Keys: shot/decide takes X, which was the switch key's; apply with the old
# decide key, then save with the new one (A no longer decides).
rm -f input.txt
f=5
press A
to_options
press down
press down
press A                   # key configuration
press down                # shot / decide
press X
press up
press up                  # wraps to apply
press A                   # apply: X decides from now on
press down
press down
press down                # save (the cursor was on key configuration)
press A                   # A does nothing now
press X                   # save
press C
press C
timeout 600 "$runner" --input input.txt
code=$?
[ "$code" -eq 0 ] || fail "keys: exit code $code"
key button0 X
key button3 A
key button1 B
key BGM 81
grep -q '設定はオプションから変更できます。' log.txt && fail "the saved file was refused at start"
echo "ok"
