#!/usr/bin/env bash
# The real game on a desktop with a window manager: an X server of its own
# (Xvfb, 1280 x 1024, on a free display), Openbox, and the player's mouse and
# keys from xdotool. Plays from the title screen to the metal detector and
# checks after each step, in the window manager's own stacking list, that the
# window the game brought forward is the one in front; then clicks and drags
# the Control window's title bar; then Alt with letters (the Help menu, a
# save prompt that types no letter for Alt) and the pointer over the
# Inventory's items. A screenshot of each step is saved into the output
# directory. POINTER_IMAGE prints the mouse pointer the X server shows now.
#
#   desktop_test.sh GAME OUTDIR POINTER_IMAGE
set -euo pipefail

GAME=${1:?the game program}
OUT=${2:?a directory for the screenshots}
POINTER_IMAGE=${3:?the program that prints the mouse pointer}
mkdir -p "$OUT"
rm -f "$OUT"/desktop-*.png

for tool in Xvfb openbox xdotool xprop xwininfo import "$POINTER_IMAGE"; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-desktop-XXXXXX")
XVFB_PID="" OPENBOX_PID="" GAME_PID=""
clean_up() {
    for pid in "$GAME_PID" "$OPENBOX_PID" "$XVFB_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in "$GAME_PID" "$OPENBOX_PID" "$XVFB_PID"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap clean_up EXIT
trap 'exit 2' INT TERM HUP

fail() {
    echo "FAILED: $*"
    echo "stacking (bottom to top): $(stacking)"
    timeout 20 import -window root "$OUT/desktop-failed.png" 2>/dev/null || true
    echo "--- game output"; cat "$WORK/game.log" 2>/dev/null || true
    exit 1
}

# Polls a condition every tenth of a second until it holds or time runs out.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# --- The X server and the window manager ---------------------------------------------

# Xvfb picks a free display itself and writes its number into the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
has_display() {
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$WORK/xvfb.log"; echo "Xvfb ended"; exit 1; }
    grep -q '[0-9]' "$WORK/display"
}
wait_for "Xvfb" 20 has_display
display=$(tr -dc '0-9' <"$WORK/display")
export DISPLAY=":$display"
echo "display $DISPLAY"

openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
OPENBOX_PID=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "Openbox" 20 wm_running

# --- Looking at the windows ----------------------------------------------------------

# The managed windows, bottom to top, as the game's window names (their role).
stacking() {
    local ids
    ids=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr ',' ' ')
    local out=()
    for id in $ids; do
        local role
        role=$(xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p')
        out+=("${role:-?}")
    done
    echo "${out[*]:-}"
}
top_window() { local s; s=$(stacking); echo "${s##* }"; }
window_id() {
    local ids
    ids=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr ',' ' ')
    for id in $ids; do
        if xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | grep -q "= \"$1\"$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
shown() { window_id "$1" >/dev/null; }
listed() { xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -q "$1"; }
gone() { ! listed "$1"; }
is_top() { [ "$(top_window)" = "$1" ]; }

# Where a window's client area lies on the screen: its design height tells
# how much of the window the title and menu bars take.
geometry() {
    local info
    info=$(xwininfo -id "$(window_id "$1")")
    X=$(awk '/Absolute upper-left X/{print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
    W=$(awk '/^ *Width:/{print $2}' <<<"$info")
    H=$(awk '/^ *Height:/{print $2}' <<<"$info")
}

# Moves the pointer to a point given in twips within a window's client area,
# wherever the window lies on the screen.
point() {
    local window=$1 designHeight=$2 left=$3 top=$4
    geometry "$window"
    local bars=$((H - designHeight / 15))
    timeout 10 xdotool mousemove $((X + left / 15)) $((Y + bars + top / 15)) || fail "xdotool did not move the mouse"
}

# Clicks a point given in twips within a window's client area, the way the
# player does: on whatever is in front there.
click() {
    point "$@"
    timeout 10 xdotool click 1 || fail "xdotool did not click"
}

# Presses keys on the window that has the keyboard.
keys() { timeout 10 xdotool key --clearmodifiers "$@" || fail "xdotool did not press $*"; }

# The mouse pointer the X server shows now.
pointer_image() { timeout 10 "$POINTER_IMAGE" || fail "the pointer could not be read"; }

# The window must come to the front and stay there once the window manager
# has answered every activation and raise.
expect_top() {
    wait_for "$1 in front" 10 is_top "$1"
    sleep 1
    is_top "$1" || fail "$1 was in front, then $(top_window) came over it"
    echo "ok: $1 in front ($(stacking))"
}

# The window manager draws no title bar of its own on a game window (the game
# draws one with only what works), and offers no way to resize or maximise it.
expect_fixed() {
    local id extents actions
    id=$(window_id "$1")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    [ "$extents" = "0, 0, 0, 0" ] || fail "$1 has a frame of the window manager: $extents"
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    if grep -Eq 'ACTION_RESIZE|ACTION_MAXIMIZE' <<<"$actions"; then fail "$1 can be resized: $actions"; fi
    echo "ok: $1 has no frame and keeps its size"
}

# The height of the title bar the game draws on its windows.
TITLE_BAR=18

shot=0
screenshot() {
    shot=$((shot + 1))
    timeout 20 import -window root "$OUT/$(printf 'desktop-%02d-%s.png' "$shot" "$1")" || fail "no screenshot"
}

# Presses OK on the message box in front, checking its title.
answer_box() {
    wait_for "the box \"$1\"" 10 shown MessageBox
    local id
    id=$(window_id MessageBox)
    local title
    title=$(xprop -id "$id" WM_NAME | sed -n 's/.*= "\(.*\)"/\1/p')
    [ "$title" = "$1" ] || fail "expected the box \"$1\", got \"$title\""
    # The box lies over the middle of the game's 640 x 480 area.
    geometry MessageBox
    local cx=$((X + W / 2)) cy=$((Y + H / 2))
    [ $((cx - 640)) -le 2 ] && [ $((640 - cx)) -le 2 ] && [ $((cy - 512)) -le 2 ] && [ $((512 - cy)) -le 2 ] ||
        fail "the box \"$1\" is centred at $cx,$cy, not over the game at 640,512"
    screenshot "box"
    timeout 10 xdotool windowactivate --sync "$id" key Return || fail "the box \"$1\" did not take the key"
    wait_for "the box \"$1\" to close" 10 gone "$id"
}

# --- Playing ---------------------------------------------------------------------------

SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb timeout 300 "$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!

wait_for "the title screen" 20 shown Form31
expect_top Form31
# The 640 x 480 area lies in the middle of the screen, at 320,272; the title
# screen keeps its place within it.
geometry Form31
[ "$X,$Y" = "$((320 + 1035 / 15)),$((272 + 1095 / 15))" ] || fail "the title screen is at $X,$Y"
expect_fixed Form31
screenshot "title-screen"

click Form31 5925 6360 2160   # New Game
answer_box "How to Play"
wait_for "Sound Options" 10 shown MusOp
expect_top MusOp
expect_fixed MusOp
screenshot "sound-options"
click MusOp 3570 4560 3120    # Close

wait_for "the name prompt" 10 shown Form32
expect_top Form32
click Form32 1455 1600 860    # the name box
timeout 10 xdotool type --delay 30 "Maximilian" || fail "xdotool did not type"
screenshot "name-prompt"
timeout 10 xdotool key Return || fail "xdotool did not press Enter"
for i in 1 2 3; do answer_box "Story"; done

wait_for "the first scene" 10 shown Form1
expect_top Con
screenshot "outside-the-airport"

# Look at the porter: the answer brings the Control window to the front.
click Con 1440 7600 600       # Look
click Form1 5895 3300 3000    # the porter
expect_top Con
screenshot "look-at-the-porter"

# A click on the scene brings it forward; "Show Control Window" brings the
# Control window back over it, the first time and the second.
click Form1 5895 8500 1000    # the sky
expect_top Form1
click Form1 5895 4400 5640    # Show Control Window
expect_top Con
click Form1 5895 8500 1000
expect_top Form1
click Form1 5895 4400 5640
expect_top Con
screenshot "show-control-window"

# North into the entrance hall, West to the metal detector: each scene comes
# in front; a Look brings the Control window over it.
click Con 1440 1300 120       # North
wait_for "the entrance hall" 10 shown Form4
expect_top Form4
click Form4 6075 4500 5760    # Show Control Window
expect_top Con
click Con 1440 4200 120       # West
wait_for "the metal detector" 10 shown Form2
expect_top Form2
screenshot "metal-detector"
click Form2 6405 4860 6120      # Show Control Window
expect_top Con
click Con 1440 7600 600       # Look
click Form2 6405 7000 1500    # the room
expect_top Con
screenshot "look-at-the-metal-detector"

for window in Con Form2; do expect_fixed "$window"; done
# The Control window keeps its place at the bottom of the 640 x 480 area.
geometry Con
[ "$X,$Y" = "$((320 + 615 / 15)),$((272 + 5685 / 15))" ] || fail "the Control window is at $X,$Y"

# The game's title bar on the Control window: a click alone, however quick (a
# tap on a touchpad), leaves the window where it is, also once the pointer
# moves on; a drag moves it with the pointer.
geometry Con
before="$X,$Y" barX=$((X + W / 2)) barY=$((Y + TITLE_BAR / 2))
timeout 10 xdotool mousemove "$barX" "$barY" mousedown 1 mouseup 1 || fail "xdotool did not click"
sleep 0.5
timeout 10 xdotool mousemove $((barX - 200)) $((barY - 150)) || fail "xdotool did not move the mouse"
sleep 1
geometry Con
[ "$X,$Y" = "$before" ] || fail "a click on the title bar moved the Control window from $before to $X,$Y"
echo "ok: a click on the title bar leaves the Control window at $before"

# A drag down into the empty part of the screen, below every other window.
# The window starts to move once the pointer has gone the drag distance (10
# pixels): it follows the pointer from the end of the first step on.
first=6 dx=83 dy=121
geometry Con
fromX=$X fromY=$Y
timeout 10 xdotool mousemove "$barX" "$barY" mousedown 1 || fail "xdotool did not press"
for to in "$first $first" "$((dx / 2)) $((dy / 2))" "$dx $dy"; do
    sleep 0.2
    read -r tx ty <<<"$to"
    timeout 10 xdotool mousemove $((barX + tx)) $((barY + ty)) || fail "xdotool did not drag"
done
sleep 0.3
timeout 10 xdotool mouseup 1 || fail "xdotool did not release"
sleep 1
geometry Con
mx=$((X - fromX)) my=$((Y - fromY))
[ "$mx" -ge $((dx - first)) ] && [ "$mx" -le "$dx" ] && [ "$my" -ge $((dy - first)) ] && [ "$my" -le "$dy" ] ||
    fail "a drag of $dx,$dy on the title bar moved the Control window from $fromX,$fromY by $mx,$my"
echo "ok: a drag of $dx,$dy on the title bar moves the Control window by $mx,$my"
screenshot "control-window-dragged"

# Alt+H on the Control window opens the Help menu at the first press, though
# "&Hand" has the same letter; P then chooses How To Play in the menu.
timeout 10 xdotool windowactivate --sync "$(window_id Con)" || fail "the Control window did not take the keyboard"
keys alt+h
sleep 0.5
screenshot "help-menu"
keys p
answer_box "How to Play"
answer_box "Sound"
echo "ok: the first Alt+H opens the Help menu"

# Alt with a letter that is no access key types nothing into a text box.
timeout 10 xdotool windowactivate --sync "$(window_id Con)" || fail "the Control window did not take the keyboard"
keys ctrl+s
wait_for "the save prompt" 10 shown Form30
click Form30 1380 600 1100      # the path box
timeout 10 xdotool type --delay 30 "$WORK/sav" || fail "xdotool did not type"
keys alt+z
timeout 10 xdotool type --delay 30 "e.wqz" || fail "xdotool did not type"
screenshot "save-prompt"
click Form30 1380 3600 1080     # Okay
saved() { [ -f "$WORK/save.wqz" ]; }
wait_for "the game saved as $WORK/save.wqz" 10 saved
[ "$(find "$WORK" -name '*.wqz' | wc -l)" = 1 ] || fail "saved games: $(find "$WORK" -name '*.wqz')"
echo "ok: Alt+Z typed nothing into the save prompt"

# The items of the Inventory show the up-arrow pointer; its background the
# ordinary one.
click Con 1440 7600 1320        # Inventory
wait_for "the Inventory" 10 shown Inven
point Inven 4965 600 4300       # the background, below the items
sleep 0.5
background=$(pointer_image)
pointer_is_not_background() { [ "$(pointer_image)" != "$background" ]; }
pointer_is_background() { [ "$(pointer_image)" = "$background" ]; }
point Inven 4965 400 240        # "Gun"
wait_for "another pointer over the Inventory's Gun than over its background ($background)" 5 pointer_is_not_background
over_item=$(pointer_image)
point Inven 4965 600 4300
wait_for "the background's pointer again" 5 pointer_is_background
echo "ok: the pointer over Gun ($over_item) is not the background's ($background)"

kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
echo "passed"
