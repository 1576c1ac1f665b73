#!/usr/bin/env bash
# Starts the program against a loopback stand-in for the maker's service. The
# service answers each page's query with an escaped link back to itself: the
# service-opening and account pages get pictures of one plain colour, the game
# page gets an error page. The preview must show the service page over its
# downloaded picture from the first composition, the account page over its own,
# and the game page over its built-in picture; started again where libcurl
# cannot be loaded, the service page over its built-in picture.
set -uo pipefail
program=$1
work=$2
. "$(dirname "$0")/e2e_lib.sh"
need xdotool import convert python3

rm -rf "$work" && mkdir -p "$work/site"
convert -size 1280x916 xc:'#FF00FF' "$work/site/service.png"
convert -size 1280x737 xc:'#00C000' "$work/site/account.png"

start_loopback_server "$work/port" "$work/site" <<'PY'
import pathlib, sys
from loopback_http import serve
port_file, site = sys.argv[1], pathlib.Path(sys.argv[2])
links = {"服务开通": "service.png", "我的账户": "account.png", "游戏充值": "error.html"}

def respond(path, port):
    raw = path.encode("latin-1")  # the query carries raw GBK bytes
    if raw.startswith(b"/web_api/query.php"):
        name = next((f for t, f in links.items() if t.encode("gbk") in raw), "error.html")
        link = "http:\\/\\/127.0.0.1:%d\\/%s" % (port, name)
        return 200, ('[{"id":"1","content":"%s"}]' % link).encode()
    if (site / path.lstrip("/")).is_file():
        return 200, (site / path.lstrip("/")).read_bytes()
    return 404, b"<html>no such picture</html>"

serve(port_file, respond)
PY

PAGE_MOCKUP_SERVICE="127.0.0.1:$server_port" start_program "$program" "$work/run"
find_main_window

# A point of the preview's client area (598 x 398 at (10, 76)) near its lower
# left corner, where no item text or picture stands on either template.
probe_x=$((window_x + 10 + 6))
probe_y=$((window_y + 76 + 390))

wait_for_pixel "$probe_x" "$probe_y" "255,0,255" "service page over its downloaded picture"
cp "$work/now.png" "$work/service.png"

click_at 800 20  # the 我的账户 tab
wait_for_pixel "$probe_x" "$probe_y" "0,192,0" "account page over its downloaded picture"
cp "$work/now.png" "$work/account.png"

click_at 728 20  # the 游戏充值 tab: its link led to an error page
wait_for_pixel_change "$probe_x" "$probe_y" "0,192,0" "the game page after its tab"
cp "$work/now.png" "$work/game.png"
colour=$(pixel "$work/game.png" "$probe_x" "$probe_y")
case "$colour" in
  "255,0,255" | "0,192,0" | "255,255,255" | "0,0,0") fail "game page shows $colour, not its built-in picture" ;;
esac

click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code"

# Where libcurl cannot be loaded (the library path finds an empty file first),
# the program starts all the same and the service page shows over its
# built-in picture.
mkdir -p "$work/no_curl" && : >"$work/no_curl/libcurl.so.4"
LD_LIBRARY_PATH="$work/no_curl" PAGE_MOCKUP_SERVICE="127.0.0.1:$server_port" start_program "$program" \
  "$work/run_without_curl"
find_main_window
wait_for_start_up
cp "$work/now.png" "$work/without_curl.png"
colour=$(pixel "$work/without_curl.png" $((window_x + 10 + 6)) $((window_y + 76 + 390)))
case "$colour" in
  "255,0,255" | "255,255,255" | "0,0,0") fail "without libcurl the service page shows $colour, not its built-in picture" ;;
esac
click_at 72 24
wait_for_exit
[ "$exit_code" = 0 ] || fail "exit code $exit_code without libcurl"
echo "PASS: downloaded base pictures used, an error page or a missing libcurl left the built-in picture in place"
