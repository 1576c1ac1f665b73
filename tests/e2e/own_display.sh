#!/usr/bin/env bash
# Runs one end-to-end script on an X server of its own:
#   own_display.sh <screen WxH> <desktop> <script> <its arguments>...
# desktop: bare (the server alone), openbox (a window manager, as on a user's
# desktop), composited (xcompmgr blending windows on the bare server),
# composited_openbox (both) or weston (a Wayland session: weston's output is
# one window filling the server, and the scripts start the program on weston's
# display alone, named in E2E_WAYLAND_DISPLAY and E2E_WAYLAND_RUNTIME). The
# server picks a free display number itself (-displayfd), so runs side by side
# cannot take one another's display; the
# script starts only once the server answers and the desktop is up, and this
# ends only after everything it started has gone. The script's result is this one's.
set -uo pipefail
screen=$1
desktop=$2
shift 2

say_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xdpyinfo xprop python3 import; do
  command -v "$tool" >/dev/null || say_fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
case "$desktop" in
  bare | openbox) ;;
  weston) command -v weston >/dev/null || say_fail "weston is not installed (scripts/install-deps.sh installs it)" ;;
  composited | composited_openbox) command -v xcompmgr >/dev/null ||
    say_fail "xcompmgr is not installed (scripts/install-deps.sh installs it)" ;;
  *) say_fail "unknown desktop \"$desktop\"" ;;
esac
[[ "$desktop" == *openbox ]] && { command -v openbox >/dev/null ||
  say_fail "openbox is not installed (scripts/install-deps.sh installs it)"; }

state=$(mktemp -d)
started=()
# Ends what was started, newest first, and waits for each to be gone.
finish() {
  local index pid
  for ((index = ${#started[@]} - 1; index >= 0; index--)); do
    pid=${started[index]}
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$state"
}
trap finish EXIT

# within_30s <what> <pid> <command>...: waits until the command succeeds while
# the process lives; a loaded machine may take its time to start it.
within_30s() {
  local what=$1 pid=$2 deadline=$((SECONDS + 30))
  shift 2
  until "$@" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || say_fail "$what ended at start"
    [ "$SECONDS" -lt "$deadline" ] || say_fail "$what did not come up within 30 s"
    sleep 0.1
  done
}

# -noreset: the server would otherwise start over as its last client leaves
# (the first check below), refusing connections meanwhile.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$state/display" 2>"$state/xvfb.log" &
started+=($!)
# The server writes its display number once it takes connections.
display_written() { grep -q '^[0-9][0-9]*$' "$state/display"; }
within_30s "Xvfb" "${started[0]}" display_written
export DISPLAY=":$(cat "$state/display")"
unset XAUTHORITY
within_30s "Xvfb on $DISPLAY" "${started[0]}" xdpyinfo

# A compositing manager tells of itself by owning this selection.
compositor_up() { python3 "$(dirname "$0")/x_selection_owned.py" _NET_WM_CM_S0; }
window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

if [[ "$desktop" == composited* ]]; then
  xcompmgr >"$state/xcompmgr.log" 2>&1 &
  started+=($!)
  within_30s "xcompmgr" "${started[-1]}" compositor_up
fi
if [[ "$desktop" == *openbox ]]; then
  # openbox keeps its own files under a home of its own, gone afterwards.
  HOME="$state" openbox >"$state/openbox.log" 2>&1 &
  started+=($!)
  within_30s "openbox" "${started[-1]}" window_manager_up
fi

# weston's shell is up once it has painted the desktop's background.
weston_shell_up() {
  [ -S "$E2E_WAYLAND_RUNTIME/$E2E_WAYLAND_DISPLAY" ] &&
    ! import -window root -crop 1x1+0+$((${screen#*x} - 1)) -depth 8 txt:- | grep -q "#000000"
}

if [ "$desktop" = weston ]; then
  # Its own runtime folder and socket name, so that no other session is reached.
  export E2E_WAYLAND_RUNTIME="$state/runtime" E2E_WAYLAND_DISPLAY="page-mockup-e2e"
  mkdir -m 0700 "$E2E_WAYLAND_RUNTIME"
  # No animations: a screenshot shows the desktop settled, not fading in.
  printf '[shell]\nstartup-animation=none\nanimation=none\nclose-animation=none\nfocus-animation=none\n' \
    >"$state/weston.ini"
  # --idle-time=0: never the lock screen, however long a script waits.
  XDG_RUNTIME_DIR="$E2E_WAYLAND_RUNTIME" weston --config="$state/weston.ini" --backend=x11-backend.so \
    --use-pixman --idle-time=0 \
    --socket="$E2E_WAYLAND_DISPLAY" --width="${screen%x*}" --height="${screen#*x}" >"$state/weston.log" 2>&1 &
  started+=($!)
  within_30s "weston" "${started[-1]}" weston_shell_up
fi

# Ended well within the tests' own time limit, so that the clean-up above runs.
timeout --kill-after=5 240 bash "$@"
status=$?
[ "$status" = 124 ] && echo "FAIL: $(basename "$1") did not end within 240 s" >&2
exit "$status"
