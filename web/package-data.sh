#!/usr/bin/env bash
# Packages the game's generated data and fonts for the page:
#   web/package-data.sh RUN_DIR STAGE_DIR PAGE_DIR "FACE|FONTFILE;..."
# Only the game's own data go in (the folders the generator fills, without
# the files a player's runs leave there); the page preloads them under /data,
# the fonts under /fonts, named for their face with every character but
# letters and digits made '_' (Lato:style=Semibold -> Lato_style_Semibold.ttf).
set -euo pipefail
run=$1 stage=$2 page=$3 fonts=${4:-}
rm -rf "$stage" && mkdir -p "$stage/data" "$stage/fonts" "$page"
cp -r "$run"/. "$stage/data/"
# What play leaves beside the data in a run directory (settings, log, scores,
# spell results, replays and their parts, screenshots).
rm -rf "$stage"/data/config.ini* "$stage"/data/log.txt* "$stage"/data/rpy "$stage"/data/screenshots \
       "$stage"/data/dat/score.dat* "$stage"/data/dat/spellresult.dat* "$stage"/data/dat/saveReplayLog.txt* \
       "$stage"/data/dat/stage?_ini* "$stage"/data/dat/stage?_pry* "$stage"/data/.write-test
IFS=';' read -r -a pairs <<<"$fonts"
for pair in "${pairs[@]}"; do
  [ -n "$pair" ] || continue
  face=${pair%%|*} file=${pair#*|}
  [ -f "$file" ] || { echo "package-data.sh: no font file $file for $face" >&2; exit 1; }
  cp "$file" "$stage/fonts/$(printf '%s' "$face" | tr -c 'A-Za-z0-9' '_').${file##*.}"
done
packager=${EMSCRIPTEN_ROOT:-/usr/share/emscripten}/tools/file_packager.py
python3 "$packager" "$page/orrandel.data" --preload "$stage/data@/data" "$stage/fonts@/fonts" \
  --js-output="$page/orrandel-data.js" >/dev/null
