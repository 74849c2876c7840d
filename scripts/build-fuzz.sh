#!/usr/bin/env bash
# Configures and builds the fuzz target of the saved-game reader with clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVALE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target quorvale-fuzz-savefile
