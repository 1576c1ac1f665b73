#!/usr/bin/env bash
# The open-file dialog of "导入" speaks the program's language: the folder it
# makes through its own "new folder" command (the last entry of the file
# list's context menu) is named in Chinese, "新建文件夹", not "New Folder".
# The dialog starts in the program's folder, so the program runs from a copy.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool import convert display

start_program_copy "$program" "$work"
wait_for_start_up
paint_over_main
click_at 300 250 # the first activation
wait_for_composition "the first click composed nothing"
import_button
find_window "请选择文件"
dialog=$found_window
wait_for_focus "$dialog" "the open-file dialog"
screenshot "$work/dialog.png"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# An empty place of the file list, right of the side bar and below the two entries.
windows=$(program_windows)
xdotool mousemove --sync $((X + WIDTH * 2 / 3)) $((Y + HEIGHT / 2)) click 3
menu_shown() { [ "$(program_windows)" -gt "$windows" ]; }
wait_until menu_shown || fail "no context menu on the file list"
screenshot "$work/context_menu.png"
xdotool key Up Return
# The command makes the folder, then opens its name for editing.
folder_made() { [ -n "$(find "$run" -mindepth 1 -type d -print -quit)" ]; }
wait_until folder_made || fail "no new folder after the menu's last command"
xdotool key Escape # keeps the new folder's name
xdotool key Escape
dialog_closes "Escape"

[ -d "$run/新建文件夹" ] || fail "no folder 新建文件夹 beside the program; it holds: $(ls "$run" | tr '\n' ' ')"
[ ! -e "$run/New Folder" ] || fail "the dialog made \"New Folder\": it speaks English"

click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: the open-file dialog named its new folder 新建文件夹"
