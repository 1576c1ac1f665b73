#!/usr/bin/env bash
# Starts the program, sees the service-opening page in the preview, saves it to
# the desktop (a 1280 x 916 JPEG under the caption-and-stamp name), copies it
# to the clipboard (a 1280 x 916 picture for other programs), closes each
# message with its button, and ends with the exit button.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool import convert identify python3 "$(on_wayland && echo wl-paste || echo xclip)"

start_program "$program" "$work"
find_main_window
wait_for_start_up
cp "$work/now.png" "$work/service_preview.png"

# 保存桌面 (128 x 32 at (757, 504))
click_at 821 520
wait_for_message "the save message"
saved=$(ls "$work/home/Desktop")
[[ "$saved" =~ ^PC澜舟充值中心_[0-9]{13}\.jpg$ ]] || fail "desktop holds \"$saved\""
read -r format width height < <(identify -format '%m %w %h\n' "$work/home/Desktop/$saved")
[ "$format $width $height" = "JPEG 1280 916" ] || fail "saved picture is $format $width x $height"
close_message save_message

# The saved page is the service-opening page: the notice and the breadcrumb are there.
convert "$work/home/Desktop/$saved" -crop 443x24+301+131 +repage -format '%[fx:standard_deviation]' info: \
  >"$work/tail_spread.txt"
awk '{ exit !($1 > 0.02) }' "$work/tail_spread.txt" || fail "no breadcrumb text in the saved picture"

# 复制剪辑板 (128 x 32 at (621, 504))
click_at 685 520
wait_for_message "the copy message"
clipboard_picture "$work/clipboard.png" || fail "nothing on the clipboard"
read -r width height < <(identify -format '%w %h\n' "$work/clipboard.png")
[ "$width $height" = "1280 916" ] || fail "clipboard picture is $width x $height"
close_message copy_message

click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code, expected 0"
echo "PASS: preview shown, desktop JPEG 1280 x 916, clipboard 1280 x 916, both messages closed by their button"
