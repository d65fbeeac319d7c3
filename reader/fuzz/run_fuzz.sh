#!/bin/sh
# Builds the reader's libFuzzer target with clang and runs it for a bounded
# time (default 120 s) from the seed corpus. Exit status is non-zero when the
# fuzzer finds a crash or a sanitizer report. Usage: reader/fuzz/run_fuzz.sh [SECONDS]
set -eu
seconds=${1:-120}
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-reader-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DTESSRA_FUZZ=ON -DTESSRA_TESTS=OFF \
  -DTESSRA_RUBY=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
make -C "$build" -j2 reader_fuzz >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/reader/fuzz/corpus/* "$work"/
cd "$work"
"$build/bin/reader_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$work"
