#!/usr/bin/env bash
# The two page templates stay out of sight for the whole session, with or
# without a window manager: at start, after page switches, after a composition
# and after something moves the account template, the screen shows the main
# window on the bare (black) root and nothing else, and the program has no other
# window mapped. The first click on the main window composes the
# current page again and leaves the focus on it; a second click composes nothing.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool xwininfo xprop import convert display

start_program "$program" "$work"
find_main_window
wait_for_start_up

# template_window <width> <height>: sets found_window to the program's window
# of that size; ends the script when none comes.
template_window() {
  wait_until window_of_size "$1" "$2" || fail "no window of $1 x $2"
}
window_of_size() {
  local id
  for id in $(xdotool search --pid "$program_pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
    [ "$WIDTH $HEIGHT" = "$1 $2" ] && { found_window=$id; return 0; }
  done
  return 1
}
template_window 1280 737
account_template=$found_window
template_window 1280 916
purchase_template=$found_window

# only_main_window_shows <shot name>: the screenshot outside the main window is
# all black, the main window is the program's only mapped window, and neither
# template is mapped.
only_main_window_shows() {
  local shot="$work/$1.png" lit visible id
  screenshot "$shot"
  lit=$(convert "$shot" -fill black -draw "rectangle $window_x,$window_y $((window_x + 899)),$((window_y + 549))" \
    -fill white +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:)
  [ "$lit" = 0 ] || fail "$1: $lit pixels outside the main window are not the bare screen ($shot)"
  visible=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | tr '\n' ' ')
  [ "$visible" = "$main " ] || fail "$1: mapped windows $visible, expected only the main window $main"
  for id in "$account_template" "$purchase_template"; do
    xwininfo -id "$id" | grep -q "Map State: IsUnMapped" || fail "$1: template $id is mapped"
  done
}

# focus_on_main <what>: the keyboard focus, and under a window manager the
# active window, are the main window's.
focus_on_main() {
  [ "$(xdotool getwindowfocus)" = "$main" ] || fail "$1: the focus is on $(xdotool getwindowfocus), not on $main"
  if xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; then
    [ "$(xdotool getactivewindow)" = "$main" ] || fail "$1: the active window is $(xdotool getactivewindow)"
  fi
}

only_main_window_shows start
focus_on_main "at start"

# The start-up window is the active one; the first click on the main window (on
# the preview box, which does nothing itself) activates it, the second does not.
convert "$work/start.png" -crop "900x550+$window_x+$window_y" +repage "$work/main_window.png"
paint_over_main
click_at 300 250
wait_for_composition "the first click on the main window did not compose the page again"
cp "$work/now.png" "$work/first_click.png"
# Only the preview was drawn again, so it was drawn for a composition.
expect_pixel "$work/first_click.png" $((window_x + 450)) $((window_y + 520)) "$magenta"
focus_on_main "after the first click"

paint_over_main
click_at 320 260 # elsewhere: xdotool's synchronous move waits for a move
# Nothing to wait for: a second has let a composition show on any machine that
# runs these tests, and a slower one could only miss a wrong one, never fail a
# right one.
sleep 1
screenshot "$work/second_click.png"
expect_pixel "$work/second_click.png" $((window_x + 200)) $((window_y + 300)) "$magenta"
display -window "$main" "$work/main_window.png" # its own look again, for the screenshots below
only_main_window_shows after_clicks

tab_at 110 # 游戏充值
only_main_window_shows game_page
tab_at 190 # 我的账户
only_main_window_shows account_page
tab_at 30 # 服务开通
paint_over_main
preview_button
wait_for_composition "the preview button composed nothing"
display -window "$main" "$work/main_window.png"
only_main_window_shows service_preview

# Moved into the screen from outside, the account template still shows nowhere.
xdotool windowmove "$account_template" 100 100
sleep 1
only_main_window_shows account_template_moved

click_at 72 24 # 退出软件
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: no template on screen at start, after page switches, a composition and a move; the first click composed"
