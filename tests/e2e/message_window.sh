#!/usr/bin/env bash
# The message box on any desktop: after "复制剪辑板" the box holds the keyboard
# focus, its shadow (drawn only where a compositor blends it) rings it 13
# pixels wide, stands below it, takes no input and is no transient of it; a
# drag by the text moves the box and the shadow with it; its button closes it
# wherever it stands, and a second box closes by the Space key.
# On Wayland, where the compositor places every window (the box as its policy
# places a transient of the main window), the box shows whole, in front of the
# main window, and has no shadow: a separate window would stand anywhere.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool xprop xwininfo import convert compare python3

# Whether the display has a compositing manager: the owner of _NET_WM_CM_S0.
composited() { python3 "$(dirname "$0")/x_selection_owned.py" _NET_WM_CM_S0; }
managed() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

# program_window <width> <height>: sets found_window to the program's mapped
# window of that size, or to nothing.
program_window() {
  local id
  found_window=
  for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH $HEIGHT" = "$1 $2" ] && { found_window=$id; return 0; }
  done
}

# stacked_below <lower> <upper>: whether the first window stands below the
# second: in the window manager's stacking list (bottom first), else among the
# root's children (xwininfo lists the top first).
stacked_below() {
  local order
  if managed; then
    order=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')
  else
    order=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | tr -d ' ' | tac)
  fi
  order=$(for id in $order; do echo $((id)); done)
  local lower upper
  lower=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
  upper=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
  [ -n "$lower" ] && [ -n "$upper" ] && [ "$lower" -lt "$upper" ]
}

# darker <png> <x> <y> <than png>: whether every channel of the pixel is lower
# than in the other picture.
darker() {
  local a b
  IFS=, read -r -a a <<<"$(pixel "$1" "$2" "$3")"
  IFS=, read -r -a b <<<"$(pixel "$4" "$2" "$3")"
  [ "${a[0]}" -lt "${b[0]}" ] && [ "${a[1]}" -lt "${b[1]}" ] && [ "${a[2]}" -lt "${b[2]}" ]
}

# box_closes <after what>: waits until the box and its shadow have gone.
box_closes() {
  if on_wayland; then
    wait_until wayland_box_gone || fail "the box stayed open after $1"
    return 0
  fi
  wait_until box_gone || fail "the box stayed open after $1"
  program_window 426 146
  [ -z "$found_window" ] || fail "the shadow stayed after the box closed"
}

box_gone() {
  program_window 400 120
  [ -z "$found_window" ]
}

# box_at <left> <top>: whether the 400 x 120 box stands there; sets box to its
# window id.
box_at() {
  program_window 400 120
  box=$found_window
  [ -n "$box" ] || return 1
  window_origin "$box"
  [ "$window_x,$window_y" = "$1,$2" ]
}

# shadow_at <left> <top>: whether the 426 x 146 shadow stands there.
shadow_at() {
  program_window 426 146
  [ -n "$found_window" ] || return 1
  window_origin "$found_window"
  [ "$window_x,$window_y" = "$1,$2" ]
}

# check_wayland_box <left> <top> <shot name>: the open box at that place (found
# on the screen, since no window ids are to be had), whole and in front of the
# main window, and nothing else has changed: no shadow or other window of it
# stands anywhere.
check_wayland_box() {
  local left=$1 top=$2 shot="$work/$3.png" changed
  wait_until wayland_box_at "$left" "$top" || fail "$3: the box stands at $message_box_x,$message_box_y, not $left,$top"
  cp "$work/now.png" "$shot"
  changed=$(pixels_changed_outside "$work/before.png" "$shot" "$main_x,$main_y,900,550" "$left,$top,400,120")
  [ "$changed" = 0 ] || fail "$3: $changed pixels outside the main window and the box changed"
  expect_pixel "$shot" $((left + 5)) $((top + 5)) "255,255,255"
}

wayland_box_at() { message_box_shown && [ "$message_box_x,$message_box_y" = "$1,$2" ]; }
wayland_box_gone() { ! message_box_shown; }

# box_place: sets left and top to where a new box stands: centred on the
# screen, or where the Wayland compositor put it.
box_place() {
  left=440
  top=452
  on_wayland && { left=$message_box_x; top=$message_box_y; }
}

# check_box <left> <top> <shot name>: the open 400 x 120 box at that place:
# it has the focus, and its shadow is as this desktop draws it.
check_box() {
  on_wayland && { check_wayland_box "$@"; return 0; }
  local left=$1 top=$2 shot="$work/$3.png" box shadow
  wait_until box_at "$left" "$top" || fail "$3: no 400 x 120 box at $left,$top"
  wait_for_focus "$box" "$3"
  screenshot "$shot"
  program_window 426 146
  shadow=$found_window
  if ! composited; then
    [ -z "$shadow" ] || fail "$3: a shadow window without a compositor"
    expect_pixel "$shot" $((left - 1)) $((top + 60)) "$(pixel "$work/before.png" $((left - 1)) $((top + 60)))"
    return 0
  fi
  [ -n "$shadow" ] || fail "$3: no shadow window round the box"
  wait_until shadow_at $((left - 13)) $((top - 13)) || fail "$3: the shadow stands at $window_x,$window_y"
  xprop -id "$shadow" WM_HINTS | grep -q "input or input focus: False" || fail "$3: the shadow would take the focus"
  ! xprop -id "$shadow" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$box")" ||
    fail "$3: the shadow is transient for the box, so a window manager stacks it above"
  stacked_below "$shadow" "$box" || fail "$3: the shadow stands above the box"
  for point in "$((left - 1)) $((top + 60))" "$((left + 400)) $((top + 60))" \
    "$((left + 200)) $((top - 1))" "$((left + 200)) $((top + 120))"; do
    # shellcheck disable=SC2086
    darker "$shot" $point "$work/before.png" || fail "$3: no shadow at $point"
  done
  # The box itself is not dimmed: its white background by the text.
  expect_pixel "$shot" $((left + 5)) $((top + 5)) "255,255,255"
}

start_program "$program" "$work"
find_main_window
main_x=$window_x
main_y=$window_y
wait_for_start_up
click_at 300 250 # the preview box: the first click activates the main window
# The page composed for it looks as before: nothing on the screen changes.
screenshot "$work/before.png"

# 复制剪辑板 (128 x 32 at (621, 504)); the 400 x 120 box is centred on the
# screen, or where the Wayland compositor puts it.
click_at 685 520
wait_for_message "the copy message"
box_place
check_box $left $top copy_message

# Dragged by its text 120 to the right and 60 down, in steps; left and up
# where the box would leave the screen (on Wayland it may stand anywhere).
eval "$(xdotool getdisplaygeometry --shell)"
right=120
down=60
[ $((left + right + 400)) -le "$WIDTH" ] || right=-120
[ $((top + down + 120)) -le "$HEIGHT" ] || down=-60
xdotool mousemove --sync $((left + 200)) $((top + 28)) mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove --sync $((left + 200 + right * step / 4)) $((top + 28 + down * step / 4))
  sleep 0.1
done
xdotool mouseup 1
check_box $((left + right)) $((top + down)) dragged_message

# Its button, where the box now stands, closes it.
xdotool mousemove --sync $((left + right + 200)) $((top + down + 102)) click 1
box_closes "its button"

# A second box closes by the keyboard, which it holds.
window_x=$main_x
window_y=$main_y
click_at 685 520
wait_for_message "the second copy message"
box_place
check_box $left $top second_message
xdotool key space
box_closes "Space"

window_x=$main_x
window_y=$main_y
click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
shadow="shadow below and input-free ($(composited && echo drawn || echo left out))"
on_wayland && shadow="over the main window, no shadow"
echo "PASS: box focused, $shadow, dragged, closed by button and by Space"
