#!/usr/bin/env bash
# Makes the seed corpus of the saved-game fuzz target, tests/fuzz/corpus/, from
# games saved in play: those of tests/fuzz/corpus.scn (the airport, room by
# room) and those that every scenario of tests/scenarios/ saves, one file for
# each room the game can load (the corpus.scn save first, then the first other).
#
#   scripts/make-fuzz-corpus.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/own"
sed "s#@OUT@#$work/own#g" tests/fuzz/corpus.scn > "$work/corpus.scn"
build/quorvale-scenarios "$work/corpus.scn"

# Every scenario again, its $TMP a directory that is kept; whether it passes
# that way does not matter, only what it saved.
for scn in tests/scenarios/*.scn; do
  name=$(basename "$scn" .scn)
  mkdir -p "$work/scn/$name"
  sed "s#\\\$TMP#$work/scn/$name#g" "$scn" > "$work/$name.scn"
  build/quorvale-scenarios "$work/$name.scn" >/dev/null || true
done

rm -rf tests/fuzz/corpus
mkdir -p tests/fuzz/corpus
shopt -s nullglob
declare -A have
while read -r room file; do
  [ -n "${have[$room]:-}" ] && continue
  have[$room]=1
  cp "$file" "tests/fuzz/corpus/room_$room.wqz"
done < <(build/quorvale-randomplay --room-of "$work"/own/*.wqz $(find "$work/scn" -type f | sort))
ls tests/fuzz/corpus
