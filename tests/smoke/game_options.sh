#!/usr/bin/env bash
# The game program itself answers --help and --version without starting, and
# refuses anything else with exit code 2, before it touches any file.
set -u
game=${ORRANDEL_BUILD_DIR:?}/orrandel
[ -x "$game" ] || { echo "no $game"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

out=$("$game" --help) || fail "--help exit code $?"
grep -q '^usage: orrandel' <<<"$out" || fail "--help printed: $out"
out=$("$game" --version) || fail "--version exit code $?"
grep -Eq '^orrandel [0-9]+\.[0-9]+\.[0-9]+$' <<<"$out" || fail "--version printed: $out"
"$game" --frames 10 >out.txt 2>err.txt
code=$?
[ "$code" -eq 2 ] || fail "unknown option: exit code $code, expected 2"
grep -q "unknown option '--frames'" err.txt || fail "unknown option: stderr $(cat err.txt)"
[ -s out.txt ] && fail "unknown option printed on stdout"
leftover=$(ls -A | grep -v -e '^out.txt$' -e '^err.txt$')
[ -z "$leftover" ] || fail "files written: $leftover"
echo "ok"
