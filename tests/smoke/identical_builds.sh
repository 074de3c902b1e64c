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
run_variant() {
  local variant=$1
  shift
  if [ "$variant" = O0 ]; then LP_NUM_THREADS=1 "$reference" "$@"; else LP_NUM_THREADS=1 "$runner" "$@"; fi
}
compare_scripted_stages normal O0
echo "ok"
