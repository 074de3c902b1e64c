#!/usr/bin/env bash
# Bad options and bad input scripts end the runner with exit code 2 and a
# message naming the place, before the game starts.
set -u
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*"; exit 1; }

expect2() {
  "$runner" "$@" >out.txt 2>&1
  local code=$?
  [ "$code" -eq 2 ] || fail "'$*' exited with $code, expected 2"
}

expect2 --no-such-option
grep -q 'usage' out.txt || fail "no usage message for an unknown option"
expect2 --frames
expect2 --frames abc
expect2 --shot 12
expect2 --input missing.txt
grep -q 'missing.txt' out.txt || fail "missing input file not named"

printf '1 A\n# comment\n5 up+Q\n' >bad.txt
expect2 --input bad.txt --frames 10
grep -q 'bad.txt:3:' out.txt || fail "bad line not reported as bad.txt:3: $(cat out.txt)"

printf '10 A\n10 B\n' >order.txt
expect2 --input order.txt
grep -q 'order.txt:2:' out.txt || fail "out-of-order frame not reported"

[ -e log.txt ] && fail "the game started despite bad input"
echo "ok"
