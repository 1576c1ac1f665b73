#!/usr/bin/env bash
# Drags the border between the service grid's two columns in its header row
# 40 pixels to the right, then backs the grid up with "保存": the backup holds
# the widths 120 and 160 instead of 80 and 160. A drag in a content row below
# moves nothing. Then imports a copy of that backup whose settings forbid
# resizing: the same drag leaves the widths as they are.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool xclip import convert od

# The column widths of a grid file of R rows: C int32 after the 12-byte
# header, the 464-byte settings block and the R row heights.
column_widths_in() {
  local rows
  rows=$(od -An -t d4 -j 12 -N 4 "$1" | tr -d ' ')
  od -An -t d4 -j $((12 + 464 + 4 * rows)) -N 8 "$1" | xargs
}

start_program_copy "$program" "$work"
wait_for_start_up

# The service grid stands at (629, 40) in the window, inside a one-pixel
# frame: the border after column 0 (80 wide) is at x 710, the header row
# spans y 41-64 and the first item row y 65-88. The drag in the item row
# presses just left of the border, in the key column, within the border's
# grip: the view scrolls a pressed cell into sight a moment later, and the
# key column's cell is in sight however wide the column grows.
drag_in_window 708 77 52 0 4
drag_in_window 710 53 40 0 4
# The key column's header face now reaches past the old border, to the new one at 750.
wait_for_pixel $((window_x + 745)) $((window_y + 77)) "240,240,240" "the header after the drag of its border"
cp "$work/now.png" "$work/dragged.png"

save_button
wait_for_message "the backup message"
close_message backup_message
backup=$(find "$run/备份" -name "备份数据_1.data" | head -n 1)
[ -n "$backup" ] || fail "no backup file"
widths=$(column_widths_in "$backup")
[ "$widths" = "120 160" ] || fail "the backup holds the column widths $widths, expected 120 160"

# The two resize options are the int32s at 44 and 48 of the settings block.
locked="$work/locked.data"
cp "$backup" "$locked"
printf '\0\0\0\0\0\0\0\0' | dd of="$locked" bs=1 seek=$((12 + 44)) conv=notrunc status=none
import_file "$locked"
sleep 1.1
drag_in_window 750 53 40 0 4
save_button
wait_for_message "the second backup message"
close_message locked_backup_message
second=$(find "$run/备份" -name "备份数据_1.data" -newer "$backup" | head -n 1)
[ -n "$second" ] || fail "no second backup file"
widths=$(column_widths_in "$second")
[ "$widths" = "120 160" ] || fail "after a drag in a grid that forbids it, the widths are $widths"

click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: a dragged column border reaches the backup; a file that forbids resizing keeps its borders"
