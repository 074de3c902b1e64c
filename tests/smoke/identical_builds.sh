#!/usr/bin/env bash
# Float results must not depend on the optimisation level: the scripted
# stages played by this build's runner and by the same sources built at -O0
# (orrandel-headless-O0, made by the build.headless_O0 test) end in the same
# state, float for float, with the same screenshots.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/stage_run.bash" "$@"
source "$here/lib/scripted_stage.bash"
reference=${ORRANDEL_BUILD_DIR:-$(dirname "$runner")}/orrandel-headless-O0
[ -x "$reference" ] || fail "no -O0 runner at $reference (ctest builds it in build.headless_O0)"
mkdir normal O0
for stage in "${scripted_stages[@]}"; do
  scripted_stage "$stage"
  for build in normal O0; do
    program=$runner
    [ "$build" = O0 ] && program=$reference
    LP_NUM_THREADS=1 "$program" "${stage_args[@]}"
    code=$?
    [ "$code" -eq 0 ] || fail "$stage, $build build: exit code $code, expected 0"
    mv state.json "$build/$stage.json" && mv "$stage"_*.png "$build"/ || fail "$stage: no state or shots"
  done
  cmp -s "normal/$stage.json" "O0/$stage.json" ||
    fail "$stage: the state differs: $(diff "normal/$stage.json" "O0/$stage.json")"
done
for shot in normal/*.png; do
  cmp -s "$shot" "O0/${shot#normal/}" || fail "${shot#normal/} differs"
done
echo "ok"
