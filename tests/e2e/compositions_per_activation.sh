#!/usr/bin/env bash
# Every activation of the main window composes its current page once, and only
# activations do. The witness is a loopback picture server that counts the
# downloads of the service page's item picture, one per composition.
# First run: the first click opens the copy message, so the page is composed
# for that activation before the box shows (the preview, painted over from
# outside, is drawn again while the box is open). Second run: with the item
# picture's link put on the loopback server, closing the copy, save and backup
# messages and cancelling the open-file dialog each compose once; a click on
# the already active window composes nothing.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool xclip import convert display python3

rm -rf "$work" && mkdir -p "$work"
start_loopback_server "$work/port" "$work/downloads" <<'PY'
import pathlib, struct, sys, zlib
from loopback_http import serve
port_file, count_file = sys.argv[1], pathlib.Path(sys.argv[2])

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

# One grey pixel.
PNG = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(b"\x00\x80")) + chunk(b"IEND", b""))
downloads = 0
count_file.write_text("0")

def respond(path, port):
    global downloads
    if path != "/item.png":
        return 404, b""  # the base pictures' query: none, the built-in ones serve
    downloads += 1
    count_file.write_text(str(downloads))
    return 200, PNG

serve(port_file, respond)
PY
port=$server_port
export PAGE_MOCKUP_SERVICE="127.0.0.1:$port"

downloads() { cat "$work/downloads"; }

# settled_downloads: the count once it has stood still for a second. A second
# composition comes right after the first (both are handled at once): a
# count that stands still that long stays.
settled_downloads() {
  local before after
  after=$(downloads)
  for _ in $(seq 1 "$patience"); do
    sleep 1
    before=$after
    after=$(downloads)
    [ "$before" = "$after" ] && break
  done
  echo "$after"
}

more_downloads_than() { [ "$(downloads)" -gt "$1" ]; }

# expect_one_composition <what> <action>...: runs the action; the page is
# composed exactly once for it. The count before is settled, as the previous
# step left it.
expect_one_composition() {
  local what=$1 before after
  shift
  before=$(downloads)
  "$@"
  wait_until more_downloads_than "$before" || fail "$what composed nothing"
  after=$(settled_downloads)
  [ "$((after - before))" = 1 ] || fail "$what composed the page $((after - before)) times, expected once"
}

# First run: the first click on the main window opens the copy message.
start_program_copy "$program" "$work/first"
wait_for_start_up
paint_over_main
click_at 685 520 # 复制剪辑板
wait_for_message "the copy message after the first click"
# Nothing composes while the box is open, so the preview, drawn once the
# program gets round to it, shows whether the page was composed before the box.
wait_for_composition "the first click opened the box before composing the page for the activation"
close_message first_click_message
click_at 72 24
wait_for_exit

# Second run, counting downloads.
start_program_copy "$program" "$work/second"
wait_for_start_up
click_at 300 250 # the first activation

# The service grid (tab 0, at (8, 32) on the tabs at (621, 8)): row 4, 图片外链,
# its content cell (column 1, from x 80, 160 wide; rows 24 high) gets the
# loopback link; the finished edit composes the page.
printf 'http://127.0.0.1:%s/item.png' "$port" | xclip -selection clipboard
set_link() {
  xdotool mousemove --sync $((window_x + 621 + 8 + 160)) $((window_y + 8 + 32 + 4 * 24 + 12)) click --repeat 2 1
  # The double click opens the editor as it is handled, before these keys.
  xdotool key ctrl+a ctrl+v Return
}
expect_one_composition "the edit of the picture link" set_link

click_and_close_message() {
  click_at "$1" "$2"
  wait_for_message "$3"
  close_message "$3"
}
for round in 1 2 3; do
  expect_one_composition "closing the copy message ($round)" click_and_close_message 685 520 copy_message
  expect_one_composition "closing the save message ($round)" click_and_close_message 821 520 save_message
  expect_one_composition "closing the backup message ($round)" click_and_close_message \
    $((621 + 110 + 33)) $((8 + 448 + 16)) backup_message
done

cancel_dialog() {
  import_button
  find_window "请选择文件"
  wait_for_focus "$found_window" "the open-file dialog"
  xdotool key Escape
  dialog_closes "Escape"
}
expect_one_composition "cancelling the open-file dialog" cancel_dialog

before=$(downloads)
click_at 300 250 # the preview box of the active window
[ "$(settled_downloads)" = "$before" ] || fail "a click on the active main window composed the page"

click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: the first click composed before its box; each close and the cancelled dialog composed once"
