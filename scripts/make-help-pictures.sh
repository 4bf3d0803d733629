#!/usr/bin/env bash
# Remakes the screenshots of the help document (docs/help/pictures/*.png) from the real
# program: stages a build into a fresh folder, starts it on a virtual X display (Xvfb with the
# openbox window manager), walks it with xdotool from the first start on, and grabs windows
# with ImageMagick. The pictures are committed, so the normal build needs no display.
# Usage: scripts/make-help-pictures.sh <build folder>
# Needs: scripts/install-deps.sh --help-pictures
set -euo pipefail
build=${1:?build folder}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/help/pictures"
work=$(mktemp -d)
mkdir -p "$out" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"

pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/stage" > /dev/null
program="$work/stage/Lumivarro/Lumivarro.app/Contents/bin/lumivarro"

n=90
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=":$n"
Xvfb "$DISPLAY" -screen 0 1280x900x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
sleep 1
openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 "$program" > "$work/program.log" 2>&1 &
pids+=($!)

# Waits until a window whose title holds the text is on the screen and active.
# Windows come and go while the program starts, so a search that trips over one is tried again.
wait_for() {
    local id="" tries
    for ((tries = 0; tries < 240; tries++)); do
        id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.5
    done
    [ -n "$id" ] || { echo "no window named like '$1' came up" >&2; exit 1; }
    xdotool windowactivate --sync "$id" 2> /dev/null || true
    sleep "${2:-1}"
}
active() { xdotool getactivewindow; }
# Clicks at a point of the active window (client coordinates).
click() {
    xdotool mousemove --window "$(active)" "$1" "$2" click 1
    sleep "${3:-1}"
}
hover() {
    xdotool mousemove --window "$(active)" "$1" "$2"
    sleep 0.7
}
keys() {
    xdotool key --delay 80 "$@"
    sleep 1
}
# The active window, framed by nothing but itself.
shot() {
    import -window "$(active)" "$out/$1.png"
    echo "$out/$1.png"
}
# A part of the screen (x y width height): a window together with an open menu.
shot_area() {
    import -window root -crop "$3x$4+$1+$2" +repage "$out/$5.png"
    echo "$out/$5.png"
}
# Opens a menu of the reading window by its letter and chooses the item so many steps down.
menu() {
    xdotool key "alt+$1"
    sleep 0.7
    local i
    for ((i = 0; i < $2; i++)); do xdotool key Down; done
    sleep 0.3
}
# Closes the active dialog.
escape() { keys Escape; }

# First start: the agreement, the unpacking of the built-in content, the logon of "Admin".
wait_for "Lumivarro" 2
keys Return
wait_for "Lumivarro Quarn" 3
shot logon
xdotool type --delay 40 "pass1234"
keys Tab
xdotool type --delay 40 "pass1234"
keys Return

# The start-up screen, with the pointer over the course button.
wait_for "Welcome" 2
hover 135 95
shot startup
click 135 95

# The home window's four tabs, and the course chooser of the course tab.
wait_for "Home Screen" 2
hover 600 560
shot home-course
click 498 510
shot course-chooser
escape
for tab in "262 home-reading" "349 home-admin"; do
    set -- $tab
    click "$1" 23
    hover 600 560
    shot "$2"
done
# Menu Mode, with a picture under the pointer explaining its activity.
click 160 23
hover 44 183
shot home-menu-hover
# Course Mode at work: Begin opens the course's first activity, its reading tips; Done marks
# it done, and the tab comes back with the next activity selected.
click 62 23
click 817 538 2
wait_for "Reading Tips" 1
shot course-reading-tips
keys Return
wait_for "Home Screen" 1
hover 600 560
shot home-course-done
# Reading Mode: into the reading window, where the tip of the day greets the user.
click 262 23
click 817 538 2
wait_for "Tip of the Day" 1
shot tip-of-the-day
keys Return

# The reading window, with the example text playing in the first display mode.
wait_for "User - Admin" 1
shot reading-window-stopped
click 45 360 2.5
shot reading-window-playing
click 17 360
# Naming a bookmark at the place reached.
click 565 360
shot bookmark-name-dialog
escape

# The Options menu and its dialogs.
menu o 0
shot_area 241 150 420 430 options-menu
keys Escape Escape
menu o 0
keys Return
shot speed-dialog
escape
menu o 1
keys Return
shot display-mode-dialog
escape
menu o 2
keys Return
shot bursts-dialog
escape
menu o 4
keys Return
shot font-and-colors-dialog
escape

# A preset: a highlight moving over formatted pages.
menu p 2
keys Right Return
click 45 360 3
shot reading-window-highlight
click 17 360

# Training: the self-paced test chooser, the warm-up drill, the game chooser.
menu t 0
keys Return
shot self-paced-test-chooser
escape
menu t 3
keys Return
shot warm-up-drill-chooser
escape
menu t 11
keys Return
shot game-chooser
escape


# Administration: adding users.
menu a 0
keys Right Return
shot add-users-dialog
escape

# Last, a game under way: the Eye-Span game flashing its words. The words show only for a
# moment, so of a few grabs the fullest one (the largest file) is kept.
menu t 12
keys Return
keys space
best=0
for i in $(seq 1 12); do
    import -window "$(active)" "$work/game$i.png"
    size=$(stat -c %s "$work/game$i.png")
    if [ "$size" -gt "$best" ]; then
        best=$size
        cp "$work/game$i.png" "$out/eye-span-game.png"
    fi
    sleep 0.25
done
echo "$out/eye-span-game.png"
