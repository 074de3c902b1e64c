#!/usr/bin/env bash
# Runs the fuzz targets one after another, each for a fixed time, from
# corpora seeded with the generated content and the seed files.
# Usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]   (default: every target)
# A target's seeds and libFuzzer options are the "Fuzz seeds:" and
# "Fuzz options:" lines at the top of fuzz/TARGET.cpp; seed paths are
# relative to BUILD_DIR/run (the generated content) or BUILD_DIR/fuzz-seeds.
# Corpora grow in BUILD_DIR/fuzz-corpus/TARGET, findings land in
# BUILD_DIR/fuzz-findings. FUZZ_FLAGS adds libFuzzer options to every run;
# FUZZ_NICE (default 10) is the niceness the targets run at.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for src in "$here"/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

# Leaks inside system libraries are theirs; UB reports with their stacks.
# An allocation too large to map gives null, as the system's allocator
# does, so the libraries' own refusal of it is what runs. The runtime's
# watch on thread-local blocks of modules opened with dlopen is off: it
# misreads one that starts 16 bytes past a page and the leak scan crashes.
export ASAN_OPTIONS=allocator_may_return_null=1:intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}
export LSAN_OPTIONS=suppressions=$here/../tests/sanitize/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1

# The targets that play stages (and the seed maker's played replays) use the
# generated content.
export ORRANDEL_FUZZ_CONTENT="$build/run"
seeds="$build/fuzz-seeds"
rm -rf "$seeds" && mkdir -p "$seeds"
(cd "$seeds" && "$build/fuzz-make-seeds") || { echo "fuzz: the seed files could not be written"; exit 1; }
mkdir -p "$build/fuzz-findings"

failed=()
for name in "${targets[@]}"; do
    src="$here/$name.cpp"
    binary="$build/fuzz_$name"
    [ -f "$src" ] && [ -x "$binary" ] || { echo "fuzz: no target $name"; failed+=("$name"); continue; }
    corpus="$build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    for pattern in $(sed -n 's|^// Fuzz seeds:||p' "$src"); do
        for base in "$build/run" "$seeds"; do
            for file in "$base"/$pattern; do
                [ -f "$file" ] && cp "$file" "$corpus/seed-$(basename "$file")"
            done
        done
    done
    read -r -a options <<<"$(sed -n 's|^// Fuzz options:||p' "$src" | sed "s|-dict=fuzz/|-dict=$here/|g")"
    scratch=$(mktemp -d /dev/shm/orrandel-fuzz.XXXXXX 2>/dev/null || mktemp -d)
    echo "== $name ($seconds s)"
    ORRANDEL_FUZZ_SCRATCH="$scratch" nice -n "${FUZZ_NICE:-10}" "$binary" "${options[@]}" ${FUZZ_FLAGS:-} \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-findings/$name-" "$corpus" 2>&1 | tee "$build/fuzz-$name.log" |
        grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|stat::peak_rss|==[0-9]+==ERROR|SUMMARY|.*runtime error)'
    status=${PIPESTATUS[0]}
    rm -rf "$scratch"
    [ "$status" -eq 0 ] || { echo "fuzz: $name found a fault (exit $status), see $build/fuzz-$name.log"; failed+=("$name"); }
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: failed: ${failed[*]}"
    exit 1
fi
echo "fuzz: every target ran clean"
