#!/usr/bin/env bash
# Stage 1 under the "gallery" fixture: every bullet graphic with a draw layer
# (81 of them, 421 and 422 without a picture) stands still in a grid, and a
# support switch changes which colour shows its absorbable look.
# SHOTS=folder keeps the screenshots (support A, then support B) there.
source "$(dirname "$0")/lib/stage_run.bash" "$@"
# Ends the intro, Game Start, Normal, Tessaly; play starts about frame 108.
printf '5 A\n6 -\n9 A\n10 -\n13 A\n14 -\n17 A\n18 -\n285 X\n286 -\n' >input.txt
"$runner" --fixture gallery --input input.txt --frames 300 --shot 280:gallery_a.png --shot 300:gallery_b.png \
    --dump-state state.json
code=$?
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
grep -q 'エラー' log.txt && fail "an error was logged"
for shot in gallery_a gallery_b; do [ -s "$shot.png" ] || fail "no $shot.png"; done
is bullets 81
is maxBullets 81
is supportB 1
is itemValue 0
is graze 0
cmp -s gallery_a.png gallery_b.png && fail "the switch changed nothing on screen"
[ -n "${SHOTS:-}" ] && cp gallery_a.png gallery_b.png "$SHOTS"/
echo "ok"
