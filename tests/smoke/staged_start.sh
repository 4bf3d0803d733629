#!/usr/bin/env bash
# Installs the built program into a fresh folder, starts it headless and checks that it
# prepares its data folder, keeps running, and ends cleanly when told to quit.
set -euo pipefail
build=${1:?build folder}
prefix=$(mktemp -d)
trap 'kill -9 "${pid:-}" 2>/dev/null || true; rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
data="$prefix/Lumivarro"
program="$data/Lumivarro.app/Contents/bin/lumivarro"
for folder in Tests CustomOptions3 Library eBooks ImportExport; do
    [ -d "$data/$folder" ] || { echo "staging left out $folder"; exit 1; }
done
[ -f "$data/Lumivarro.app/Contents/Resources/Error.strings" ] || { echo "no string tables"; exit 1; }
# The help: the guide in the data folder, the help pages in the resource folder.
[ "$(head -c 5 "$data/Lumivarro Quarn Help.pdf")" = "%PDF-" ] || { echo "staging left out the help document"; exit 1; }
for page in support.html software-video-tutorials/logon1.html software-video-tutorials/reading-mode.html \
    software-video-tutorials/startup.html pictures/logon.png; do
    [ -s "$data/Lumivarro.app/Contents/Resources/help/$page" ] || { echo "staging left out the help page $page"; exit 1; }
done
# The desktop entry names the staged logo, so a desktop's menu can list the program, and claims
# plain text only: were it the desktop's PDF viewer, Help would start the trainer again instead
# of showing the guide. Its launcher is checked at the end, where the folder moves.
entry="$data/lumivarro.desktop"
[ -s "$entry" ] || { echo "staging left out the desktop entry"; exit 1; }
[ "$(head -n 1 "$entry")" = "[Desktop Entry]" ] || { echo "the desktop entry has no group header"; exit 1; }
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$entry" || { echo "the desktop entry is not a valid one"; exit 1; }
else
    echo "No desktop-file-validate here (desktop-file-utils): the desktop entry's syntax is not checked."
fi
[ "$(grep -c '^MimeType=' "$entry")" -eq 1 ] && grep -qx 'MimeType=text/plain;' "$entry" \
    || { echo "the desktop entry claims more than plain text: $(grep '^MimeType=' "$entry")"; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = "$data/Lumivarro.app/Contents/Resources/qzkmx_logo.png" ] && [ -s "$icon" ] \
    || { echo "the desktop entry's icon is not the staged logo: $icon"; exit 1; }
for set in "DrillText/# 1 - Easy Reading/The Lighthouse Cat.txt" "Drills3/# Warm-up.db" "Drills3/.fwv" \
    "CustomOptions3/# Standard Options.db" "CustomOptions3/.svo" "CustomOptions3/.fvdo" \
    "DrillText/# 4 - Picture Drills/Dot Walk.txt" "Lumivarro.app/Contents/SharedSupport/Pictures/dot-red.png"; do
    [ -s "$data/$set" ] || { echo "staging left out the built-in $set"; exit 1; }
done

QT_QPA_PLATFORM=offscreen "$program" > "$prefix/out.log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
    [ -d "$data/Users" ] && break
    sleep 0.1
done
[ -d "$data/Users" ] || { echo "the program did not create Users"; cat "$prefix/out.log"; exit 1; }
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "the program stopped on its own"; cat "$prefix/out.log"; exit 1; }
[ ! -e "$data/test.txt" ] || { echo "the write probe was left behind"; exit 1; }
# Speech is there, so start-up has given the hidden voice sets their names.
for set in "CustomOptions3/# Standard Voice Options.db" "CustomOptions3/# Fluency Voice Drill Options.db" \
    "Drills3/# 4 - Fluency With Voice.db"; do
    [ -s "$data/$set" ] || { echo "start-up did not reveal $set"; exit 1; }
done
[ ! -e "$data/CustomOptions3/.svo" ] || { echo "the hidden voice option set is still hidden"; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the program ended with status $status"; cat "$prefix/out.log"; exit 1; }

# Staging again over a used folder keeps what users made there, the sets included (an
# administrator may add options to a built-in option set), and does not bring back the
# hidden voice sets that start-up has renamed.
mkdir -p "$data/Users/Someone" && echo kept > "$data/Users/Someone/prefs"
echo kept > "$data/CustomOptions3/# Standard Options.db"
echo kept > "$data/Drills3/Mine.db"
rm "$data/Drills3/# Warm-up.db"
cmake --install "$build" --prefix "$prefix" > /dev/null
[ "$(cat "$data/Users/Someone/prefs")" = kept ] || { echo "staging touched user files"; exit 1; }
[ "$(cat "$data/CustomOptions3/# Standard Options.db")" = kept ] || { echo "staging replaced a set"; exit 1; }
[ "$(cat "$data/Drills3/Mine.db")" = kept ] || { echo "staging touched a user's drill set"; exit 1; }
[ -s "$data/Drills3/# Warm-up.db" ] || { echo "staging did not bring back a missing built-in set"; exit 1; }
[ ! -e "$data/CustomOptions3/.svo" ] || { echo "staging brought back a renamed voice set"; exit 1; }

# Once the agreement is accepted, a start installs the built-in game texts beside a user's own
# text and waits at the logon; after staging again, the next start brings back a built-in
# text that went and still leaves the user's text alone.
for pkt in Game1 Game2 Game3 Game4 Game5; do
    [ -f "$data/Lumivarro.app/Contents/Resources/$pkt.pkt" ] || { echo "staging left out $pkt.pkt"; exit 1; }
done
touch "$data/Lumivarro.app/Contents/Resources/.License"
printf 'one two three four\r\n' > "$data/Library/Game1/Mine"
start_until() {
    QT_QPA_PLATFORM=offscreen "$program" > "$prefix/out.log" 2>&1 &
    pid=$!
    for _ in $(seq 1 600); do
        [ -f "$1" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -f "$1" ] || { echo "the program did not install $1"; cat "$prefix/out.log"; exit 1; }
    kill -TERM "$pid"
    wait "$pid" || true
}
capitals="$data/Library/Game4/# 01 - US State Capitals 1"
course="$data/Courses/General/1Double/Text Level 03.crs"
[ -f "$data/Lumivarro.app/Contents/Resources/Courses.pkt" ] || { echo "staging left out Courses.pkt"; exit 1; }
# The courses come last, after the game texts, in the package's order of names.
start_until "$data/Courses/SAT-ACT Test Prep/1Double/Tips 4 - Keep What You Read.txt"
[ -f "$data/Library/Game1/# Game Text 1" ] && [ -f "$capitals" ] || { echo "game texts missing"; exit 1; }
[ -f "$course" ] && [ -f "$data/Courses/General/1Double/Tips 1 - Getting Started.txt" ] \
    || { echo "courses missing"; exit 1; }
echo "my course" > "$data/Courses/General/1Double/Text Level 06.crs"
rm "$capitals"
cmake --install "$build" --prefix "$prefix" > /dev/null
start_until "$capitals"
[ "$(cat "$data/Library/Game1/Mine")" = "$(printf 'one two three four\r\n')" ] \
    || { echo "installing game texts touched a user's text"; exit 1; }
[ "$(cat "$data/Courses/General/1Double/Text Level 06.crs")" = "my course" ] \
    || { echo "installing courses replaced a course a user changed"; exit 1; }
# The desktop entry's launcher, run by GIO as a desktop's menu or file manager runs it, starts
# the program of the folder the entry lies in, also after the folder has moved and through a
# link to the entry in an applications folder; a copy of the entry elsewhere starts the
# program installed. The program gets the document it was handed.
launch_entry() { # launch_entry ENTRY DOCUMENT: prints the started process's id
    /usr/bin/python3 - "$1" "$2" "$prefix/out.log" << 'PY'
import os
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib
# The program writes into its log, not into the pipe that hands back its id.
answer = os.dup(1)
complaint = os.dup(2)
log = os.open(sys.argv[3], os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
os.dup2(log, 1)
os.dup2(log, 2)
try:
    app = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
except TypeError:  # no entry: GIO refuses one whose program is not there
    app = None
if app is None:
    os.write(complaint, b"GIO refuses the entry: it names no program that is there\n")
    sys.exit(1)
started = []
try:
    app.launch_uris_as_manager([Gio.File.new_for_path(sys.argv[2]).get_uri()], None,
                               GLib.SpawnFlags.SEARCH_PATH, None, None,
                               lambda info, pid, data: started.append(pid), None)
except GLib.Error as failure:
    os.write(complaint, f"{failure.message}\n".encode())
    sys.exit(1)
if not started:
    os.write(complaint, b"GIO started no process\n")
    sys.exit(1)
os.write(answer, f"{started[0]}\n".encode())
PY
}
# start_through_entry ENTRY PROGRAM DOCUMENT WHAT: the entry's launcher became PROGRAM, with
# DOCUMENT handed over, and the program runs until told to end.
start_through_entry() {
    local expected=$2 document=$3 what=$4 started ran=""
    started=$(launch_entry "$1" "$document") || { echo "$what: the launcher failed"; cat "$prefix/out.log"; exit 1; }
    for _ in $(seq 1 100); do
        ran=$(readlink "/proc/$started/exe" 2>/dev/null || true)
        [ "$ran" = "$expected" ] && break
        sleep 0.05
    done
    [ "$ran" = "$expected" ] || { echo "$what started ${ran:-nothing}, not $expected"; exit 1; }
    tr '\0' '\n' < "/proc/$started/cmdline" | grep -qxF "$document" \
        || { echo "$what did not hand over $document: $(tr '\0' ' ' < "/proc/$started/cmdline")"; exit 1; }
    sleep 1
    kill -0 "$started" 2>/dev/null || { echo "$what: the program stopped on its own"; exit 1; }
    kill -TERM "$started"
    for _ in $(seq 1 100); do
        kill -0 "$started" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "$what: the program did not end on TERM"
    exit 1
}
if /usr/bin/python3 -c 'import gi; gi.require_version("Gio", "2.0")' 2> /dev/null; then
    export QT_QPA_PLATFORM=offscreen
    document="$prefix/a story's text.txt"
    printf 'A short text.\n' > "$document"
    apps="$prefix/applications"
    mkdir -p "$apps"
    cp "$entry" "$apps/copied.desktop"
    start_through_entry "$apps/copied.desktop" "$program" "$document" "a copy of the desktop entry"
    moved="$prefix/another \"place\" for \$it/Lumivarro"
    mkdir -p "$(dirname "$moved")"
    mv "$data" "$moved"
    moved_program="$moved/Lumivarro.app/Contents/bin/lumivarro"
    start_through_entry "$moved/lumivarro.desktop" "$moved_program" "$document" \
        "the desktop entry of a moved folder"
    ln -s "$moved/lumivarro.desktop" "$apps/lumivarro.desktop"
    start_through_entry "$apps/lumivarro.desktop" "$moved_program" "$document" \
        "a link to the desktop entry of a moved folder"
else
    echo "No GIO for Python here (python3-gi): the desktop entry's launcher is not tried."
fi
echo "staged program: ok"
