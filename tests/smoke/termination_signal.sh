#!/usr/bin/env bash
# The installed program on a real X display with a window manager, ended from outside in each
# state a user can leave it in: SIGTERM at the logon dialog, over an alert, on the start-up
# screen, in the home window, in the reading window with and without the tip of the day; and the
# display itself going away while the home window is up (the X session ending). Each time the
# program must end within a few seconds, its user's lock file must be gone, no temporary file
# of a save may be left, and the user's stores must read back whole.
set -euo pipefail
build=${1:?build folder}
for tool in Xvfb openbox xdotool; do
    command -v "$tool" > /dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
prefix=$(mktemp -d)
xvfb_pid="" wm_pid="" pid=""
stop_display() {
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || wait "$xvfb_pid" 2>/dev/null || true
    wm_pid="" xvfb_pid=""
}
cleanup() {
    [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
    stop_display
    rm -rf "$prefix"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
data="$prefix/Lumivarro"
program="$data/Lumivarro.app/Contents/bin/lumivarro"
touch "$data/Lumivarro.app/Contents/Resources/.License"
user="$data/Users/Admin"
mkdir -p "$prefix/home" "$prefix/runtime"
chmod 700 "$prefix/runtime"
export HOME="$prefix/home" XDG_RUNTIME_DIR="$prefix/runtime" QT_QPA_PLATFORM=xcb
unset XAUTHORITY

start_display() {
    local n=140
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp > "$prefix/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.05
    done
    openbox > "$prefix/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 0.5
}

# window_up TITLE: waits (up to 40 s: the first start unpacks the built-in content) until a
# visible window whose title holds TITLE is mapped, and prints its id.
window_up() {
    local id
    for _ in $(seq 1 400); do
        id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    echo "no window '$1' came up" >&2
    cat "$prefix/out.log" >&2
    return 1
}
# click_in WINDOW X Y: a click at a point of the window (its client area).
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
launch() {
    "$program" > "$prefix/out.log" 2>&1 < /dev/null &
    pid=$!
}
log_on() {
    window_up "Lumivarro Quarn" > /dev/null
    sleep 0.5
    xdotool type --delay 20 Admin
    xdotool key Tab
    xdotool type --delay 20 secret1
    xdotool key Return
}

# ends_cleanly STATE [lock]: the program ends within 5 s after the display or the signal went,
# its lock file is gone and every store is whole.
ends_cleanly() {
    local state=$1
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2> /dev/null; then
        echo "$state: the program was still running 5 s later"
        cat "$prefix/out.log"
        exit 1
    fi
    wait "$pid" 2> /dev/null || true
    pid=""
    [ ! -e "$user/LockFile" ] || { echo "$state: the lock file was left behind"; exit 1; }
    local left
    left=$(find "$data" -name '.*.tmp' -print)
    [ -z "$left" ] || { echo "$state: a save was cut short: $left"; exit 1; }
    if [ -d "$user" ]; then
        [ "$(stat -c %s "$user/options")" -eq 436 ] || { echo "$state: the options record is not whole"; exit 1; }
        for store in prefs keyPrefs windowFrames; do
            [ ! -e "$user/$store" ] || [ "$(tail -n 1 "$user/$store")" = "</plist>" ] \
                || { echo "$state: $store is not whole"; exit 1; }
        done
    fi
    echo "$state: ended cleanly"
}
terminate_in() {
    sleep 0.5
    [ -e "$user/LockFile" ] || [ "${2:-}" = "nobody" ] || { echo "$1: nobody was logged on"; exit 1; }
    kill -TERM "$pid"
    ends_cleanly "$1"
}

start_display

# The first start: the administrator is made at the logon, then the start-up screen comes.
launch
window_up "Lumivarro Quarn" > /dev/null
sleep 0.5
xdotool type --delay 20 secret1
xdotool key Tab
xdotool type --delay 20 secret1
xdotool key Return
window_up "Welcome" > /dev/null
terminate_in "start-up screen"

# The logon dialog, and an alert over it (Start with nothing typed asks about the password).
launch
window_up "Lumivarro Quarn" > /dev/null
terminate_in "logon dialog" nobody
launch
window_up "Lumivarro Quarn" > /dev/null
sleep 0.5
xdotool key Return
window_up "^Lumivarro$" > /dev/null
terminate_in "alert over the logon dialog" nobody

# The home window, opened from the start-up screen's Menu Mode.
launch
log_on
welcome=$(window_up "Welcome")
sleep 0.3
click_in "$welcome" 360 97
window_up "Home Screen" > /dev/null
terminate_in "home window"

# Reading Mode: the home window's reading tab, whose Enter brings up the reading window with
# the tip of the day over it as a modal panel; then the reading window alone, playing.
to_the_tip_of_the_day() {
    launch
    log_on
    welcome=$(window_up "Welcome")
    sleep 0.3
    click_in "$welcome" 135 209
    window_up "Home Screen" > /dev/null
    sleep 0.3
    xdotool key Return
    window_up "Tip of the Day" > /dev/null
}
to_the_tip_of_the_day
terminate_in "reading window with the tip of the day"
to_the_tip_of_the_day
sleep 0.3
xdotool key Escape
sleep 0.3
xdotool key space
terminate_in "reading window"

# The session ends: the display goes away under the home window.
launch
log_on
welcome=$(window_up "Welcome")
sleep 0.3
click_in "$welcome" 360 97
window_up "Home Screen" > /dev/null
sleep 0.5
stop_display
ends_cleanly "display gone under the home window"
echo "termination: ok"
