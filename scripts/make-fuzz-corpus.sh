#!/usr/bin/env bash
# Makes the seed corpus of the saved-game fuzz target, tests/fuzz/corpus/ (also
# the saved games random play starts from), from games saved in play: every
# save of tests/fuzz/corpus.scn (the airport, room by room), and for each other
# room the game can load, the first save there of the scenarios of
# tests/scenarios/.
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
cp "$work"/own/*.wqz tests/fuzz/corpus/
declare -A have
while read -r room file; do
  have[$room]=1
done < <(build/quorvale-randomplay --room-of "$work"/own/*.wqz)
while read -r room file; do
  [ -n "${have[$room]:-}" ] && continue
  have[$room]=1
  cp "$file" "tests/fuzz/corpus/room_$room.wqz"
done < <(find "$work/scn" -type f -print0 | sort -z | xargs -0 build/quorvale-randomplay --room-of)
ls tests/fuzz/corpus
