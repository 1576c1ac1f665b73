#!/usr/bin/env bash
# Backs the account page's grid up with its "保存" (a 7-row grid file in a
# dated folder under the program's folder), imports that file into the
# service-opening page through the open-file dialog, backs the service page up
# to see the imported rows there, closes each message with its button, backs up
# once more under a file-size limit too small for the file, which fails without
# ending the program, and ends with the exit button. The program runs from a
# copy in the work folder, since its backups go beside the program file, in a
# folder whose name has no GBK form, which the backups must land under all the
# same.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool xclip import convert od iconv prlimit

# The row count R of a grid file: the int32 at byte 12.
rows_in() { od -An -t d4 -j 12 -N 4 "$1" | tr -d ' '; }

# backup_files: every backup file under the program's folder, newest last.
backup_files() { find "$run/备份" -name "备份数据_1.data" -printf '%T@ %p\n' 2>/dev/null | sort -n | cut -d' ' -f2-; }

start_program_copy "$program" "$work" "prog😀Ω"
wait_for_start_up

# 我的账户, then its 保存.
tab_at 190
save_button
wait_for_message "the backup message"
close_message account_backup_message
mapfile -t files < <(backup_files)
[ "${#files[@]}" = 1 ] || fail "expected one backup file, found ${#files[@]}"
account_file=${files[0]}
[[ "$account_file" =~ /备份/PC澜舟充值中心/[0-9]{8}_[0-9]{6}/备份数据_1\.data$ ]] ||
  fail "backup written to $account_file"
[ "$(rows_in "$account_file")" = 7 ] || fail "the account backup holds $(rows_in "$account_file") rows, expected 7"
backup_folders=$(find "$work" -type d -name 备份)
[ "$backup_folders" = "$run/备份" ] || fail "backup folders: $backup_folders"

# 服务开通, then its 导入 of the account page's file through the dialog "请选择文件".
tab_at 30
import_file "$account_file"
screenshot "$work/imported.png"

# The service grid now holds the account page's rows: a backup of it says so.
sleep 1.1
save_button
wait_for_message "the second backup message"
close_message service_backup_message
service_file=$(backup_files | tail -n 1)
[ "$service_file" != "$account_file" ] || fail "no second backup file"
[ "$(rows_in "$service_file")" = 7 ] || fail "the service grid holds $(rows_in "$service_file") rows after the import"
avatar_key=$(printf '头像外链' | iconv -f UTF-8 -t GBK)
LC_ALL=C grep -qF "$avatar_key" "$service_file" || fail "the service grid has no 头像外链 row after the import"

# A backup past the program's file-size limit (as `prlimit --fsize` sets it)
# fails as a write: the program lives on, says so, and leaves no file, hidden
# or not; the earlier backups stay as they were.
sleep 1.1
prlimit --pid "$program_pid" --fsize=500:500 || fail "cannot limit the program's file size"
save_button
wait_for_message "the failed backup message" "$message_button_red"
close_message failed_backup_message "$message_button_red"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended at a backup past its file-size limit"
[ "$(backup_files | wc -l)" = 2 ] || fail "backup files after the failed one: $(backup_files)"
left=$(find "$run/备份" -type f ! -name "备份数据_1.data")
[ -z "$left" ] || fail "the failed backup left $left"
prlimit --pid "$program_pid" --fsize=unlimited:unlimited

click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: account backup of 7 rows in a dated folder, imported into the service page through the dialog;" \
  "a backup past the file-size limit told and left nothing"
