#!/usr/bin/env bash
# Measures what a player feels, on a display of its own (Xvfb, no window manager):
#  - start to the first paint of the title screen, and peak memory by then,
#    against the floor: a bare Qt program showing one empty window "Quorvale";
#  - click (or key) to paint: moves into rooms seen before and first visits,
#    message boxes, other windows;
#  - peak memory after the airport chapter, played twice in one game;
#  - laying out every text of the game, against Qt's own word wrapping
#    (offscreen: no display needed).
#
#   scripts/bench.sh [RUNS] [PLAYS]
#
# RUNS start-ups of each program (30), PLAYS plays of the chapter (3); medians.
# Builds a Release build of its own in build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
plays=${2:-3}
build=build-bench

for tool in Xvfb timeout; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVALE_BENCH=ON >/dev/null
cmake --build "$build" -j6 --target quorvale quorvale-floor quorvale-paintclock quorvale-layoutclock >/dev/null
clock=$build/quorvale-paintclock

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  grep -q '^[0-9]' "$work/display" 2>/dev/null && break
  sleep 0.1
done
grep -q '^[0-9]' "$work/display" || { echo "bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# median FILE: the median of the numbers in FILE, one a line.
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
count() { wc -l <"$1" | tr -d ' '; }
range() { sort -g "$1" | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.1f-%.1f", lo, hi }'; }

echo "Start-up: $runs runs of each, alternating (display $DISPLAY)"
# One run of each first, unmeasured: font caches and the like.
timeout 60 "$clock" start -- "$build/quorvale-floor" >/dev/null
timeout 60 "$clock" start -- "$build/quorvale" >/dev/null
for _ in $(seq "$runs"); do
  for program in floor game; do
    binary=$build/quorvale; [ "$program" = floor ] && binary=$build/quorvale-floor
    line=$(timeout 60 "$clock" start -- "$binary") || { echo "bench: $program did not paint" >&2; exit 1; }
    read -r _ ms kib <<<"$line"
    echo "$ms" >>"$work/$program.ms"
    echo "$kib" >>"$work/$program.kib"
  done
done
floor_ms=$(median "$work/floor.ms"); game_ms=$(median "$work/game.ms")
floor_kib=$(median "$work/floor.kib"); game_kib=$(median "$work/game.kib")
awk -v fm="$floor_ms" -v gm="$game_ms" -v fk="$floor_kib" -v gk="$game_kib" 'BEGIN {
  printf "  %-26s %8s %10s\n", "", "to paint", "peak"
  printf "  %-26s %6.1f ms %6.1f MiB\n", "bare window (floor)", fm, fk / 1024
  printf "  %-26s %6.1f ms %6.1f MiB\n", "game, title screen", gm, gk / 1024
  printf "  %-26s %7.2fx %9.2fx\n", "game / floor", gm / fm, gk / fk
}'

echo "Airport chapter: $plays plays, two passes each (File > New between)"
for p in $(seq "$plays"); do
  timeout 600 "$clock" play tests/scenarios/airport_chapter.scn 2 -- "$build/quorvale" >"$work/play$p" ||
    { echo "bench: play $p failed" >&2; exit 1; }
done
cat "$work"/play* >"$work/plays"
echo "  click to paint, ms        median  range       count"
for kind in move-warm move-first box window; do
  awk -v k="$kind" '$1 == k { print $2 }' "$work/plays" >"$work/$kind"
  label=$kind
  case $kind in
    move-warm) label="move, room seen before" ;;
    move-first) label="move, first visit" ;;
    box) label="message box" ;;
    window) label="other window" ;;
  esac
  printf "  %-24s %7.1f  %-10s %5s\n" "$label" "$(median "$work/$kind")" "$(range "$work/$kind")" "$(count "$work/$kind")"
done
for pass in 1 2; do
  awk -v p="$pass" '$1 == "peak" && $2 == p { print $3 }' "$work/plays" >"$work/peak$pass"
  kib=$(median "$work/peak$pass")
  awk -v k="$kib" -v f="$floor_kib" -v p="$pass" 'BEGIN {
    printf "  peak memory after pass %d   %6.1f MiB  (%.2fx the bare window)\n", p, k / 1024, k / f }'
done

echo "Texts laid out as a window meets them first, against Qt's own word wrapping"
QT_QPA_PLATFORM=offscreen "$build/quorvale-layoutclock" --rounds 15 tests/scenarios/*.scn 2>/dev/null
