#!/usr/bin/env bash
# Fuzzes the saved-game reader for SECONDS seconds (60 if not given) with
# libFuzzer, starting from the seed corpus tests/fuzz/corpus/ (which it leaves
# as it is). Builds the fuzz target with clang into build-fuzz/ first
# (scripts/build-fuzz.sh). Extra arguments go to libFuzzer, for example
# -fork=8 for a long run on eight cores. A failing input is kept in
# build-fuzz/crashes/ and replays with
#   build-fuzz/quorvale-fuzz-savefile FILE
# or, in the sanitizer build (scripts/build-asan.sh), with
#   build-asan/quorvale-fuzz-replay FILE
#
#   scripts/fuzz.sh [SECONDS] [LIBFUZZER-ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift

scripts/build-fuzz.sh

# The fuzzer adds what it finds to the first corpus directory: a scratch copy.
work=build-fuzz/corpus
rm -rf "$work"
mkdir -p "$work" build-fuzz/crashes
cp tests/fuzz/corpus/* "$work"/
build-fuzz/quorvale-fuzz-savefile -max_total_time="$seconds" -timeout=10 -max_len=8192 \
  -dict=tests/fuzz/savefile.dict -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 \
  "$@" "$work"
