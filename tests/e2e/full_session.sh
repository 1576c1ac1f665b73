#!/usr/bin/env bash
# One whole session of the program, for the leak check of a sanitizer build:
# start, compose the service page with its preview button, save it to the
# desktop, copy it, back its grid up, import that backup through the open-file
# dialog, look at the account page, and end with the exit button. Each step is
# checked only as far as it must have run; the other scripts check the results.
# The program runs from a copy in the work folder, since its backups go beside
# the program file.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool xclip import convert

start_program_copy "$program" "$work"
wait_for_start_up

preview_button
click_at 821 520 # 保存桌面
wait_for_message "save to desktop"
close_message save_message
ls "$work/session/home/Desktop/"*.jpg >/dev/null 2>&1 || fail "nothing saved on the desktop"

click_at 685 520 # 复制剪辑板
wait_for_message "copy"
close_message copy_message
xclip -selection clipboard -t image/png -o >"$work/clipboard.png" || fail "nothing on the clipboard"

save_button
wait_for_message "backup"
close_message backup_message
backup=$(find "$run/备份" -name "备份数据_1.data" | head -n 1)
[ -n "$backup" ] || fail "no backup file"

import_file "$backup"
preview_button

tab_at 190 # 我的账户, composed as it is shown
tab_at 30

click_at 72 24 # 退出软件
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: start, compose, save, copy, backup, import, account page, exit"
