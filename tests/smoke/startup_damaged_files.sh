#!/usr/bin/env bash
# Damaged and hostile files at start-up: every file the game reads or stores
# at start-up, truncated, empty, random bytes, a directory in its place and
# unreadable, and the whole run directory read-only. Each case must end the
# way its file's rules say (repaired, reset with a warning, refused with a
# message and exit code 255, or simply played), never crash or hang, and
# leave every other file as it was.
#
# Root reads anything whatever its mode, so the unreadable and read-only
# cases run as the unprivileged user 65534 (through setpriv) when the tests
# run as root; without setpriv they are skipped, and the script says so.
set -u
runner=$1
rundir=$2
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"

fail() { echo "FAIL: $*"; echo "--- log.txt"; tail -20 log.txt 2>/dev/null; exit 1; }

# A start-up with the files of the run directory and a config.ini written by
# a first run, which asks for nothing to be repaired.
base="$work/base"
mkdir "$base" && cp -r "$rundir"/. "$base"/ && cd "$base" || fail "cannot copy the run directory"
timeout 120 "$runner" --frames 2 >/dev/null 2>&1 || fail "the undamaged run directory does not start"
rm -f log.txt
# Spell practice's counts, of the spell results' layout, as a first practice
# leaves them.
cp dat/spellresult.dat dat/spellpractice.dat

# The same pseudo-random bytes on every run (bash's printf writes the \x escapes).
random_bytes() {
  local hex="" i
  for i in $(seq 1 "$1"); do hex+=$(printf 'orrandel%s' "$i" | sha256sum | cut -c1-64); done
  printf "$(printf '%s' "$hex" | sed 's/../\\x&/g')"
}

as_user=()
privileged_ok=1
if [ "$(id -u)" = 0 ]; then
  if command -v setpriv >/dev/null 2>&1 && setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$runner"; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work")
  else
    privileged_ok=0
  fi
fi

damage() {  # file kind
  local file=$1 kind=$2 size
  case $kind in
    truncated) size=$(stat -c %s "$file"); head -c $((size / 2)) "$file" >"$file.part" && mv "$file.part" "$file" ;;
    empty) : >"$file" ;;
    random) random_bytes 32 >"$file" ;;
    directory) rm -f "$file" && mkdir -p "$file/inside" ;;
    unreadable) chmod 000 "$file" ;;
  esac
}

# Sums of every file but the ones a case may change; they must be the same after.
sums() { find . -type f ! -name log.txt "$@" -print0 | sort -z | xargs -0 sha256sum; }

# file | damage | expected exit code | log line expected ("-": no message box) | what becomes of the file
#   kept: unchanged; config: rewritten whole; score: a 10400-byte score file;
#   spell: a 1012-byte results file; practice: zero counts as in a fresh
#   results file; dir: still a directory
cases=(
  "config.ini|truncated|0|設定はオプションから変更できます。|config"
  "config.ini|empty|0|設定はオプションから変更できます。|config"
  "config.ini|random|0|設定はオプションから変更できます。|config"
  "config.ini|directory|0|config.ini を書き込めませんでした。|dir"
  "config.ini|unreadable|0|config.ini を書き込めませんでした。|kept"
  "dat/score.dat|truncated|0|-|kept"
  "dat/score.dat|empty|0|存在するデータのバージョンが違います。|score"
  "dat/score.dat|random|0|存在するデータのバージョンが違います。|score"
  "dat/score.dat|directory|255|スコアデータの読み込みに失敗しました。|dir"
  "dat/score.dat|unreadable|0|-|score"
  "dat/string.dat|truncated|0|-|kept"
  "dat/string.dat|empty|0|-|kept"
  "dat/string.dat|random|0|-|kept"
  "dat/string.dat|directory|255|文字列データの読み込みに失敗しました。|dir"
  "dat/string.dat|unreadable|255|文字列データの読み込みに失敗しました。|kept"
  # Stage 1's script is more than half the pack, so its size outgrows the
  # truncated file and the pack is refused.
  "dat/stage.dat|truncated|255|-|kept"
  "dat/stage.dat|empty|255|-|kept"
  "dat/stage.dat|random|255|-|kept"
  "dat/stage.dat|directory|255|-|dir"
  "dat/stage.dat|unreadable|255|-|kept"
  # Likewise a stage's object map is more than half its pack.
  "dat/objmap.dat|truncated|255|-|kept"
  "dat/objmap.dat|directory|255|-|dir"
  "dat/spellname.txt|truncated|0|-|kept"
  "dat/spellname.txt|empty|0|-|kept"
  "dat/spellname.txt|random|0|-|kept"
  "dat/spellname.txt|directory|0|-|dir"
  "dat/spellname.txt|unreadable|0|-|kept"
  "dat/spellresult.dat|truncated|0|-|spell"
  "dat/spellresult.dat|empty|0|-|spell"
  "dat/spellresult.dat|random|0|-|spell"
  "dat/spellresult.dat|directory|0|-|dir"
  "dat/spellresult.dat|unreadable|0|-|spell"
  "dat/spellpractice.dat|truncated|0|スペルカード練習の記録が読み込めません。|practice"
  "dat/spellpractice.dat|empty|0|スペルカード練習の記録が読み込めません。|practice"
  "dat/spellpractice.dat|random|0|スペルカード練習の記録が読み込めません。|practice"
  "dat/spellpractice.dat|directory|0|-|dir"
  "dat/spellpractice.dat|unreadable|0|-|kept"
  "dat/caution.png|truncated|255|画像の読み込みに失敗しました。|kept"
  "dat/caution.png|directory|255|画像の読み込みに失敗しました。|dir"
  "img/chars.png|random|255|画像の読み込みに失敗しました。|kept"
  "img/chars.png|directory|255|画像の読み込みに失敗しました。|dir"
  "audio/stage1.ogg|truncated|0|-|kept"
  "audio/stage1.ogg|random|255|効果音の読み込みに失敗しました。|kept"
  "audio/stage1.ogg|directory|255|効果音の読み込みに失敗しました。|dir"
  "audio/Graze.ogg|empty|255|効果音の読み込みに失敗しました。|kept"
  "audio/Graze.ogg|directory|255|効果音の読み込みに失敗しました。|dir"
  "audio/Graze.ogg|unreadable|255|効果音の読み込みに失敗しました。|kept"
  "model_base/field_main.mqo|random|255|モデルの読み込みに失敗しました。|kept"
  "model_base/field_main.mqo|directory|255|モデルの読み込みに失敗しました。|dir"
  "model_object/field_rice.x|truncated|255|モデルの読み込みに失敗しました。|kept"
  "model_object/field_rice.x|directory|255|モデルの読み込みに失敗しました。|dir"
)

n=0
skipped=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file kind code message outcome <<<"$entry"
  n=$((n + 1))
  what="$file $kind"
  if [ "$kind" = unreadable ] && [ "$privileged_ok" = 0 ]; then
    skipped=$((skipped + 1))
    continue
  fi
  dir="$work/$n"
  mkdir "$dir" && cp -r "$base"/. "$dir"/ && cd "$dir" || fail "$what: cannot copy"
  [ -e "$file" ] || fail "$what: $file is not in the run directory"
  before=$(sums ! -path "./$file" ! -path ./config.ini ! -path ./dat/score.dat ! -path ./dat/spellresult.dat)
  config_before=$(sha256sum config.ini)
  damage "$file" "$kind"
  runner_cmd=("$runner")
  if [ "$kind" = unreadable ] && [ "${#as_user[@]}" -gt 0 ]; then
    chown -R 65534:65534 "$dir"
    runner_cmd=("${as_user[@]}" "$runner")
  fi
  timeout 120 "${runner_cmd[@]}" --frames 5 >"$work/out.txt" 2>&1
  got=$?
  [ "$got" -eq 124 ] && fail "$what: the game hung"
  [ "$got" -eq "$code" ] || fail "$what: exit code $got, expected $code ($(head -c 300 "$work/out.txt"))"
  log=$(cat log.txt 2>/dev/null)
  if [ "$message" = "-" ]; then
    grep -q 'エラー:' <<<"$log" && fail "$what: a message was shown: $(grep 'エラー:' <<<"$log")"
  else
    grep -qF "$message" <<<"$log" || fail "$what: no '$message' in the log"
  fi
  [ "$code" -eq 0 ] && ! grep -q 'シーンの内容を実行します。' <<<"$log" && fail "$what: the title did not run"
  chmod -R u+rwX "$dir"
  case $outcome in
    kept) [ -f "$file" ] || fail "$what: $file is gone" ;;
    dir) [ -d "$file/inside" ] || fail "$what: the directory in its place was touched" ;;
    config) grep -q '^button4=' "$file" || fail "$what: config.ini was not rewritten whole" ;;
    score) [ "$(stat -c %s "$file")" -eq 10400 ] || fail "$what: score.dat was not reset" ;;
    spell) [ "$(stat -c %s "$file")" -eq 1012 ] || fail "$what: spellresult.dat was not replaced" ;;
    practice) cmp -s "$file" dat/spellresult.dat || fail "$what: spellpractice.dat was not started afresh" ;;
  esac
  [ "$(sums ! -path "./$file" ! -path ./config.ini ! -path ./dat/score.dat ! -path ./dat/spellresult.dat)" = "$before" ] ||
    fail "$what: another file changed: $(diff <(echo "$before") <(sums ! -path "./$file" ! -path ./config.ini ! -path ./dat/score.dat ! -path ./dat/spellresult.dat) | head -5)"
  # config.ini is rewritten only when it is the damaged file (or cannot be read).
  if [ "$file" != config.ini ]; then
    [ "$(sha256sum config.ini)" = "$config_before" ] || fail "$what: config.ini changed"
  fi
  cd "$work" && rm -rf "$dir"
done

# The whole run directory read-only: the game plays with what it has and
# changes nothing (not even its log).
if [ "$(id -u)" != 0 ] || [ "$privileged_ok" = 1 ]; then
  dir="$work/readonly"
  mkdir "$dir" && cp -r "$base"/. "$dir"/ && cd "$dir" || fail "read-only: cannot copy"
  [ "$(id -u)" = 0 ] && chown -R 65534:65534 "$dir"
  before=$(sums)
  chmod -R a-w "$dir"
  runner_cmd=("$runner")
  [ "${#as_user[@]}" -gt 0 ] && runner_cmd=("${as_user[@]}" "$runner")
  timeout 120 "${runner_cmd[@]}" --frames 5 >"$work/readonly.out" 2>&1 </dev/null
  got=$?
  chmod -R u+w "$dir"
  [ "$got" -eq 0 ] || fail "read-only run directory: exit code $got, expected 0 ($(head -c 300 "$work/readonly.out"))"
  [ "$(sums)" = "$before" ] || fail "read-only run directory: a file changed"
  [ -e log.txt ] && fail "read-only run directory: a log was written"
else
  skipped=$((skipped + 1))
fi

if [ "$skipped" -gt 0 ]; then
  echo "ok ($skipped case(s) skipped: running as root without setpriv, so unreadable files cannot be made)"
else
  echo "ok"
fi
