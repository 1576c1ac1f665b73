# Helpers of the end-to-end scripts: start the program, find its window, look
# at pixels of a screenshot, click at window coordinates.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# How long a wait for an expected state lasts before the script gives up, in
# seconds: long enough for a loaded machine or a sanitizer build, since a
# state that comes at all comes well within it.
patience=30

# wait_until <command>...: runs the command every tenth of a second until it
# succeeds; fails when it has not within the patience.
wait_until() {
  local deadline=$((SECONDS + patience))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
  done
}

# Whether the script runs on a Wayland session (own_display.sh's weston): the
# program shows itself on weston alone, whose output is one window on the X
# server; xdotool drives weston through it, and no window ids are to be had.
on_wayland() { [ -n "${E2E_WAYLAND_DISPLAY:-}" ]; }

# start_program <program> <work dir>: a fresh HOME, the program in the background.
start_program() {
  local program=$1 work=$2
  rm -rf "$work" && mkdir -p "$work/home/Desktop"
  # The program shows itself on the test's own display, whatever the tests' own platform.
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  if on_wayland; then
    # As on a Wayland session: no X server, and Qt picks its platform itself.
    env -u DISPLAY HOME="$work/home" XDG_RUNTIME_DIR="$E2E_WAYLAND_RUNTIME" WAYLAND_DISPLAY="$E2E_WAYLAND_DISPLAY" \
      XDG_SESSION_TYPE=wayland "$program" >"$work/stdout.txt" 2>"$work/stderr.txt" &
  else
    HOME="$work/home" XDG_RUNTIME_DIR="$work" "$program" >"$work/stdout.txt" 2>"$work/stderr.txt" &
  fi
  program_pid=$!
}

# find_on_screen <colour> <length> <what>: screenshots into $work/now.png until
# a horizontal run of at least length pixels of the colour shows, and sets
# found_x and found_y to its left end.
find_on_screen() {
  wait_until run_on_screen "$1" "$2" "$3" || fail "$3 did not show"
}
run_on_screen() {
  local place
  screenshot "$work/now.png"
  place=$(python3 "$(dirname "${BASH_SOURCE[0]}")/find_run.py" "$work/now.png" "$1" "$2") &&
    { read -r found_x found_y <<<"$place"; return 0; }
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before showing $3"
  return 1
}

main_outline="206,206,206"

# find_main_window: sets window_x and window_y, the main window's screen place,
# and on X main, its window id. On Wayland the compositor places it where it
# likes: it is found on the screen by its grey outline's top edge.
find_main_window() {
  if on_wayland; then
    find_on_screen "$main_outline" 900 "the main window"
    window_x=$found_x
    window_y=$found_y
    return 0
  fi
  find_window "PC澜舟充值中心"
  main=$found_window
  window_origin "$main"
}

# find_window <caption>: sets found_window to the X window id of the visible
# window with that caption; ends the script when none comes.
find_window() {
  wait_until window_shown "$1" || fail "no window captioned \"$1\""
}
window_shown() {
  found_window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$found_window" ] && return 0
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before showing \"$1\""
  return 1
}

# wait_for_focus <window> <what>: waits until the window holds the keyboard
# focus, so that keys sent next reach it.
wait_for_focus() {
  wait_until window_focused "$1" || fail "$2: the focus is on $(xdotool getwindowfocus), not on $1"
}
window_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# window_origin <id>: sets window_x and window_y, the window's screen place.
window_origin() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  window_x=$X
  window_y=$Y
}

screenshot() { import -window root "$1" || fail "cannot take a screenshot"; }

# pixel <png> <x> <y>: "r,g,b" of one pixel of the picture.
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

expect_pixel() {
  local picture=$1 x=$2 y=$3 expected=$4 actual
  actual=$(pixel "$picture" "$x" "$y")
  [ "$actual" = "$expected" ] || fail "pixel ($x, $y) is $actual, expected $expected"
}

# click_at <x> <y>: a left click at window coordinates.
click_at() {
  xdotool mousemove --sync $((window_x + $1)) $((window_y + $2)) click 1
}

# drag_in_window <x> <y> <right> <down> <steps>: a press of the left button at
# window coordinates, the mouse moved by right and down in steps, the release.
drag_in_window() {
  local from_x=$((window_x + $1)) from_y=$((window_y + $2)) step
  xdotool mousemove --sync "$from_x" "$from_y" mousedown 1
  for step in $(seq 1 "$5"); do
    xdotool mousemove --sync $((from_x + $3 * step / $5)) $((from_y + $4 * step / $5))
  done
  xdotool mouseup 1
}

# wait_for_exit: sets exit_code once the program has ended.
wait_for_exit() {
  wait_until program_ended || { kill "$program_pid"; fail "the program did not end"; }
  wait "$program_pid"
  exit_code=$?
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# wait_for_pixel <x> <y> <colour> <what>: screenshots into $work/now.png until
# the pixel has the colour.
wait_for_pixel() {
  wait_until shot_pixel_is "$1" "$2" "$3" ||
    fail "$4: pixel ($1, $2) is $(pixel "$work/now.png" "$1" "$2"), expected $3"
}
shot_pixel_is() {
  screenshot "$work/now.png"
  [ "$(pixel "$work/now.png" "$1" "$2")" = "$3" ]
}

# wait_for_pixel_change <x> <y> <colour> <what>: screenshots into
# $work/now.png until the pixel no longer has the colour.
wait_for_pixel_change() {
  wait_until shot_pixel_differs "$1" "$2" "$3" || fail "$4: pixel ($1, $2) stayed $3"
}
shot_pixel_differs() { ! shot_pixel_is "$@"; }

# program_windows: how many windows of the program are visible.
program_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }

# preview_shows_page <png>: whether the main window's preview box (client area
# 598 x 398 at (10, 76)) shows a page: at least two of five points where every
# built-in base picture has colour are not white.
preview_shows_page() {
  local non_white=0 point
  for point in "150,40" "300,200" "450,300" "100,350" "500,120"; do
    [ "$(pixel "$1" $((window_x + 10 + ${point%,*})) $((window_y + 76 + ${point#*,})))" != "255,255,255" ] &&
      non_white=$((non_white + 1))
  done
  [ "$non_white" -ge 2 ]
}

# main_window_painted <png>: whether the main window has had its first paint,
# which comes with the page composed at start: its grey outline shows at its
# left edge. Mapped but not yet painted, it shows black on a bare server, and
# black passes for a page in preview_shows_page.
main_window_painted() {
  [ "$(pixel "$1" "$window_x" $((window_y + 300)))" = "$main_outline" ]
}

# wait_for_start_up: waits until the page composed at start shows in the
# preview. The main window is painted at the end of its loading, and the rest
# of the start-up runs on without handling input: a click or a key sent from
# here on reaches the program once the start-up window has taken over.
wait_for_start_up() {
  wait_until start_up_shown || fail "no page in the preview after start"
}
start_up_shown() {
  screenshot "$work/now.png"
  main_window_painted "$work/now.png" && preview_shows_page "$work/now.png"
}

# paint_over_main: paints the main window magenta from outside. The magenta
# stays until the program draws there again: in the preview once it composes
# the page, elsewhere only when a control changes its look.
magenta="255,0,255"
paint_over_main() {
  convert -size 900x550 xc:magenta "$work/magenta.png"
  display -window "$main" "$work/magenta.png"
  screenshot "$work/now.png"
  [ "$(pixel "$work/now.png" $((window_x + 450)) $((window_y + 520)))" = "$magenta" ] ||
    fail "cannot paint over the main window"
}

# wait_for_composition <what>: waits until the preview, painted over, shows a
# composed page again.
wait_for_composition() {
  wait_for_pixel_change $((window_x + 200)) $((window_y + 300)) "$magenta" "$1"
}

# The message box is centred on the 1280 x 1024 screen and 120 pixels high;
# whatever its width, the middle of its button stands here, in the button's blue.
message_button_x=640
message_button_y=554
message_button_blue="60,150,255"

# A failure message (style 1) has a dark red button instead.
message_button_red="110,0,0"

# park_pointer: the mouse out of the way, in the middle of the screen's top
# edge: weston's panel shows nothing for it there, and pixels_changed_outside
# leaves it out. (xdotool's --sync waits long for a move to where it is.)
park_pointer() {
  eval "$(xdotool getmouselocation --shell)"
  [ "$X,$Y" = "683,0" ] || xdotool mousemove --sync 683 0
}

# message_box_shown [button colour]: screenshots into $work/now.png and tells
# whether a message box shows its button (blue unless given) anywhere, at least
# 400 pixels wide; sets message_box_x and message_box_y to the box's place,
# message_button_x and message_button_y to the button's middle.
message_box_shown() {
  local place
  screenshot "$work/now.png"
  place=$(python3 "$(dirname "${BASH_SOURCE[0]}")/find_run.py" "$work/now.png" "${1:-$message_button_blue}" 400) ||
    return 1
  read -r message_box_x message_box_y <<<"$place"
  message_box_y=$((message_box_y - 85))
  message_button_x=$((message_box_x + 200))
  message_button_y=$((message_box_y + 102))
}

# wait_for_message <what> [button colour]: waits until a message box shows its
# button (blue unless given). On Wayland the compositor places the box where
# it likes: it is looked for on the whole screen (message_box_shown).
wait_for_message() {
  if on_wayland; then
    park_pointer # the mouse over the button would show its hot colour
    wait_until message_box_shown "${2:-}" || fail "$1: no message box"
    return 0
  fi
  wait_for_pixel "$message_button_x" "$message_button_y" "${2:-$message_button_blue}" "$1"
}

# close_message <shot name> [button colour]: keeps the screenshot of the open
# box as $work/<shot name>.png, presses its button and waits for the box to go.
close_message() {
  cp "$work/now.png" "$work/$1.png"
  xdotool mousemove --sync "$message_button_x" "$message_button_y" click 1
  wait_for_pixel_change "$message_button_x" "$message_button_y" "${2:-$message_button_blue}" \
    "the message box stayed open after its button"
}

# preview_picture <png>: the pixels of the main window's preview box in the
# screenshot, as one line of text to compare.
preview_picture() {
  convert "$1" -crop "598x398+$((window_x + 10))+$((window_y + 76))" +repage rgb:- | md5sum
}

# pixels_changed_outside <png> <png> <left,top,width,height>...: how many
# pixels differ between the screenshots outside those areas and the screen's
# top 32 rows (weston's panel: its clock, the mouse pointer parked there).
pixels_changed_outside() {
  local first=$1 second=$2 area x y width height draws=()
  shift 2
  for area in "$@"; do
    IFS=, read -r x y width height <<<"$area"
    draws+=(-draw "rectangle $x,$y $((x + width - 1)),$((y + height - 1))")
  done
  draws+=(-draw "rectangle 0,0 100000,31")
  convert "$first" -fill black "${draws[@]}" "$work/first_outside.png"
  convert "$second" -fill black "${draws[@]}" "$work/second_outside.png"
  compare -metric AE "$work/first_outside.png" "$work/second_outside.png" null: 2>&1
}

# clipboard_picture <png>: the clipboard's picture as another program pastes it.
clipboard_picture() {
  if on_wayland; then
    env -u DISPLAY XDG_RUNTIME_DIR="$E2E_WAYLAND_RUNTIME" WAYLAND_DISPLAY="$E2E_WAYLAND_DISPLAY" \
      wl-paste --no-newline --type image/png >"$1"
  else
    xclip -selection clipboard -t image/png -o >"$1"
  fi
}

# The page tabs stand at (621, 8); every page has its buttons at the same
# places under its grid. tab_at <x>: clicks the tab header at that x in the
# strip, another page's, and waits until the preview shows that page (no two
# pages look alike).
tab_at() {
  screenshot "$work/now.png"
  local before
  before=$(preview_picture "$work/now.png")
  click_at $((621 + $1)) 20
  wait_until preview_differs "$before" || fail "the preview stayed as it was after the tab at $1"
}
preview_differs() {
  screenshot "$work/now.png"
  [ "$(preview_picture "$work/now.png")" != "$1" ]
}
preview_button() { click_at $((621 + 8 + 48)) $((8 + 448 + 16)); }
save_button() { click_at $((621 + 110 + 33)) $((8 + 448 + 16)); }
import_button() { click_at $((621 + 184 + 35)) $((8 + 448 + 16)); }

# import_file <path>: the current page's "导入", the path pasted into the
# dialog's file name box (typing CJK through xdotool drops characters now and
# then), Return, and a wait until the dialog has gone. Keeps a screenshot of
# the dialog as $work/dialog.png.
import_file() {
  import_button
  find_window "请选择文件"
  wait_for_focus "$found_window" "the open-file dialog"
  screenshot "$work/dialog.png"
  printf '%s' "$1" | xclip -selection clipboard
  xdotool key ctrl+v Return
  dialog_closes "Return"
}

# dialog_closes <after what>: waits until the open-file dialog has gone.
dialog_closes() {
  wait_until dialog_gone || fail "the open-file dialog stayed open after $1"
}
dialog_gone() { ! xdotool search --onlyvisible --name "^请选择文件\$" >/dev/null 2>&1; }

# start_program_copy <program> <work dir> [folder name]: starts a copy of the
# program from $work/run, or $work/<folder name>, (set as run), since its
# backups go beside the program file, and finds its main window (sets main,
# window_x and window_y).
start_program_copy() {
  run="$2/${3:-run}"
  rm -rf "$2" && mkdir -p "$run"
  cp "$1" "$run/page-mockup" || fail "cannot copy the program"
  start_program "$run/page-mockup" "$2/session"
  find_main_window
}

# start_loopback_server <port file> <arguments>... with the server's Python on
# standard input (tests/e2e/loopback_http.py serves): runs it in the
# background, ended with the script, and sets server_port once it listens.
start_loopback_server() {
  local port_file=$1
  PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$@" <&0 &
  server_pid=$!
  trap 'kill $server_pid 2>/dev/null; wait $server_pid 2>/dev/null' EXIT
  wait_until test -s "$port_file" || fail "the loopback server did not start"
  server_port=$(cat "$port_file")
}
