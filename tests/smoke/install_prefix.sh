#!/usr/bin/env bash
# The game installed into a scratch prefix (through DESTDIR) as a player would
# have it: the desktop entry and metainfo validate, the installed game started
# from an unrelated folder reads its data from the prefix and writes only its
# per-user directory, its stored files round-trip across two starts, a second
# copy is turned away without harm, and a per-user directory it cannot use is
# reported without losing anything.
set -u
build=${ORRANDEL_BUILD_DIR:?}
work=$(mktemp -d)
pids=()
# The build's install manifest is the player's (make uninstall reads it):
# the scratch install here leaves it as it was.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"
restore() { if [ -f "$work/manifest.saved" ]; then cp -p "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi; }
cleanup() { for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done; restore; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; for f in "$work"/*.err "$work"/home/data/orrandel/log.txt; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done; exit 1; }

prefix=/opt/orrandel-scratch
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
root=$stage$prefix
game=$root/bin/orrandel
[ -x "$game" ] || fail "no $game"
[ -f "$root/share/orrandel/dat/string.dat" ] || fail "no data under share/orrandel"
for size in 32 48 64 128 256; do
  [ -f "$root/share/icons/hicolor/${size}x${size}/apps/orrandel.png" ] || fail "no ${size}x${size} icon"
done
[ -f "$root/share/man/man6/orrandel.6" ] || fail "no man page"
# Every installed file is in the manifest and the other way round.
(cd "$stage" && find . -type f | sed 's|^\.||' | sort) >"$work/found.txt"
sed -e '$a\' "$manifest" | sort >"$work/manifest.txt"
diff "$work/found.txt" "$work/manifest.txt" >/dev/null || fail "manifest and installed files differ: $(diff "$work/found.txt" "$work/manifest.txt" | head)"
# Nothing a run left in the run directory is installed.
grep -Eq '/(log\.txt|config\.ini|score\.dat|spellresult\.dat)$' "$work/found.txt" && fail "a player's file was installed"

desktop-file-validate "$root/share/applications/org.orrandel.Orrandel.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$root/share/metainfo/org.orrandel.Orrandel.metainfo.xml" >"$work/as.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/as.log")"
appstreamcli validate-tree --no-net --strict "$root" >"$work/astree.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/astree.log")"

home=$work/home
user=$home/data/orrandel
mkdir -p "$home" "$work/elsewhere" "$work/runtime"
# The graphics driver keeps its own shader cache in the cache folder; that one is not the game's.
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

# The Japanese edition (the language a first start takes from the locale).
run_game() { exec env LC_MESSAGES=ja_JP.UTF-8 "$game"; }
# Starts the installed game in the background from an unrelated folder; $! is its pid.
start() { (cd "$work/elsewhere" && run_game) >"$work/$1.out" 2>"$work/$1.err" & pids+=($!); }
# Waits until the game with this pid shows the title in the per-user log
# (which each start empties: the last run's log is moved aside before).
wait_title() {
  for _ in $(seq 1 600); do
    grep -q 'タイトル画面へ遷移しました。' "$user/log.txt" 2>/dev/null && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
set_log_aside() { [ -f "$user/log.txt" ] && mv "$user/log.txt" "$work/$1.log"; }
# Closes the game as the desktop would (SIGTERM: the window's quit) and checks it ended well.
stop() {
  kill -TERM "$1"; wait "$1"; local code=$?
  [ "$code" -eq 0 ] || fail "the game ended with $code after the quit request"
}

(cd "$stage" && find . -type f -exec sha1sum {} + | sort) >"$work/prefix.before"
touch "$work/before"
start first; pid=$!
wait_title "$pid" || fail "the installed game did not reach the title"
stop "$pid"
for f in config.ini log.txt dat/score.dat dat/spellresult.dat; do [ -f "$user/$f" ] || fail "no $f in the per-user directory"; done
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files in the working directory: $(ls -A "$work/elsewhere")"
outside=$(find "$work" -newer "$work/before" -type f ! -path "$user/*" ! -path "$work/runtime/*" ! -path "$work/cache/*" ! -name '*.out' ! -name '*.err')
[ -z "$outside" ] || fail "written outside the per-user directory: $outside"
(cd "$stage" && find . -type f -exec sha1sum {} + | sort) >"$work/prefix.after"
cmp -s "$work/prefix.before" "$work/prefix.after" || fail "the install changed"
grep -q '設定はオプションから変更できます。' "$user/log.txt" || fail "the first start did not make config.ini"
ls "$work/runtime"/orrandel-*.lock >/dev/null 2>&1 || fail "no lock in the runtime directory"

# The second start reads what the first stored: the settings need no repair
# and nothing stored is written again.
sed -i 's/^SE=.*/SE=37/' "$user/config.ini"
(cd "$user" && sha1sum config.ini dat/score.dat) >"$work/stored.before"
set_log_aside first
start second; pid=$!
wait_title "$pid" || fail "the second start did not reach the title"
(cd "$user" && sha1sum config.ini dat/score.dat) >"$work/stored.after"
cmp -s "$work/stored.before" "$work/stored.after" || fail "the stored files changed on the second start"
grep -q '設定はオプションから変更できます。' "$user/log.txt" && fail "the second start repaired config.ini"
grep -q '^SE=37' "$user/config.ini" || fail "the stored setting did not survive"

# A second copy meanwhile is turned away, says why, and leaves the first's log.
start third; third=$!
wait "$third"; code=$?
[ "$code" -eq 255 ] || fail "a second copy ended with $code, expected 255"
grep -q 'ゲームはすでに起動しています。' "$work/third.err" || fail "the second copy did not say why"
grep -q 'タイトル画面へ遷移しました。' "$user/log.txt" || fail "the second copy emptied the log"
grep -q 'ゲームはすでに起動しています。' "$user/log.txt" || fail "the log does not say a second copy was turned away"
stop "$pid"

# A per-user directory that cannot be made, or a file in its place: a clear
# message, exit 255, and the file in the way is left as it was.
printf 'keep' >"$work/afile"
(export XDG_DATA_HOME=$work/afile; run_game) >/dev/null 2>"$work/missing.err"; code=$?
[ "$code" -eq 255 ] || fail "an impossible per-user directory: exit $code"
grep -q '保存用のフォルダを作成できませんでした。' "$work/missing.err" || fail "no message for a directory that cannot be made"
mkdir -p "$work/d2" && printf 'keep' >"$work/d2/orrandel"
(export XDG_DATA_HOME=$work/d2; run_game) >/dev/null 2>"$work/notafolder.err"; code=$?
[ "$code" -eq 255 ] || fail "a file in place of the per-user directory: exit $code"
grep -q '保存用のフォルダと同じ名前のファイルがあります。' "$work/notafolder.err" || fail "no message for a file in the way"
[ "$(cat "$work/afile")$(cat "$work/d2/orrandel")" = keepkeep ] || fail "a file in the way was changed"

# A disk that takes no more bytes (a file-size limit of 0, its signal ignored
# as a full disk sends none): the player is told, the game still plays, and
# what was stored stays byte for byte, without leftovers.
(cd "$user" && find . -type f ! -name log.txt -exec sha1sum {} + | sort) >"$work/full.before"
# (Its messages go through a pipe: the limit would stop them reaching a file.)
(trap '' XFSZ; ulimit -f 0; cd "$work/elsewhere" && run_game) >/dev/null 2> >(cat >"$work/full.err") & pid=$!; pids+=($pid)
for _ in $(seq 1 50); do grep -q '書き込めません' "$work/full.err" && break; sleep 0.1; done
grep -q '保存用のフォルダに書き込めません。' "$work/full.err" || fail "no message for a full disk"
sleep 4
kill -0 "$pid" 2>/dev/null || fail "the game stopped on a full disk"
stop "$pid"
(cd "$user" && find . -type f ! -name log.txt -exec sha1sum {} + | sort) >"$work/full.after"
cmp -s "$work/full.before" "$work/full.after" || fail "stored files changed on a full disk: $(diff "$work/full.before" "$work/full.after")"
echo "ok"
