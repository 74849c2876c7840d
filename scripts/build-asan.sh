#!/usr/bin/env bash
# Configures and builds everything into build-asan/ with AddressSanitizer (leak
# detection on) and UndefinedBehaviorSanitizer; any report fails the program.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVALE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
