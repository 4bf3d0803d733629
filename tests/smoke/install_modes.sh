#!/usr/bin/env bash
# Installs under umask 000 into a fresh folder and checks that nothing there is writable by
# others and that every folder and file has its mode; then narrows folders, gives some an access
# list or a sticky bit, and installs again over them: every mode and access list stays as it
# was, while the program, its resources and the built-in sets are brought up to date.
set -euo pipefail
build=${1:?build folder}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
data="$prefix/Lumivarro"
contents="$data/Lumivarro.app/Contents"

fail() {
    printf '%s\n' "$@"
    exit 1
}
install_under_open_umask() {
    (umask 000 && cmake --install "$build" --prefix "$prefix" > /dev/null)
}
expect_mode() {
    local actual
    actual=$(stat -c %a "$2")
    [ "$actual" = "$1" ] || fail "$2 is $actual, not $1"
}
# Owner, group, mode and access list of everything in the data folder, in a fixed order.
listing() {
    (cd "$data" && find . -printf '%m %u:%g %y %p\n' | sort -k4 \
        && find . -print0 | sort -z | xargs -0 getfacl -p --)
}

install_under_open_umask
# A symbolic link's own mode means nothing.
open=$(find "$prefix" -perm -o+w ! -type l)
[ -z "$open" ] || fail "writable by others after an install under umask 000:" "$open"
expect_mode 2755 "$data"
for folder in Tests DrillText Drills3 CustomOptions3 Library Library/Game{1..5} Courses eBooks ImportExport \
    Lumivarro.app "Lumivarro.app/Contents" "Lumivarro.app/Contents/Resources/help"; do
    expect_mode 2755 "$data/$folder"
done
expect_mode 3775 "$data/Users"
expect_mode 644 "$data/lumivarro.desktop"
expect_mode 755 "$contents/bin/lumivarro"
# Every other folder, the built-in sets' and the bundle's, is 02755, every other file 0644.
odd=$(find "$data" -type d ! -path "$data/Users" ! -perm 2755 -printf '%m %p\n')
[ -z "$odd" ] || fail "folders that are not 2755:" "$odd"
odd=$(find "$data" -type f ! -path "$contents/bin/lumivarro" ! -perm 644 -printf '%m %p\n')
[ -z "$odd" ] || fail "files that are not 644:" "$odd"
[ -s "$data/DrillText/# 4 - Picture Drills/Dot Walk.txt" ] || fail "the install left out the built-in sets"

# What an administrator may have done to the folder since.
chmod 2770 "$data/Tests"
chmod 3755 "$data/Courses"
chmod 2750 "$contents/Resources" "$contents/SharedSupport/Pictures" "$contents/Resources/help/pictures"
setfacl -m u:nobody:rx "$contents/Resources"
setfacl -m u:nobody:rwx "$data/Users"
setfacl -d -m u::rwx,u:nobody:rwx,g::---,o::--- "$data/Users"
mkdir "$data/Users/Someone"
echo kept > "$data/Users/Someone/prefs"
setfacl -R -m u:nobody:rwX,g::---,o::--- "$data/Users/Someone"
setfacl -m u:nobody:rw "$data/CustomOptions3/# Standard Options.db"
before=$(listing)

# What an update brings back: a changed program, resource and help page, a removed set and set
# folder. Each keeps its place in the listing, so the listing must come back as it was.
cp "$contents/bin/lumivarro" "$prefix/program"
echo changed >> "$contents/bin/lumivarro"
echo changed > "$contents/Resources/Error.strings"
echo changed > "$contents/Resources/help/support.html"
rm "$data/Drills3/# Warm-up.db"
rm -r "$data/DrillText/# 4 - Picture Drills"
install_under_open_umask
after=$(listing)
[ "$before" = "$after" ] || fail "the install changed modes or access lists:" \
    "$(diff <(printf '%s\n' "$before") <(printf '%s\n' "$after") || true)"

cmp -s "$prefix/program" "$contents/bin/lumivarro" || fail "the install did not update the program"
cmp -s "$(dirname "$0")/../../Resources/strings/Error.strings" "$contents/Resources/Error.strings" \
    || fail "the install did not update a resource"
[ "$(cat "$contents/Resources/help/support.html")" != changed ] || fail "the install did not update a help page"
cmp -s "$build/content/Drills3/# Warm-up.db" "$data/Drills3/# Warm-up.db" || fail "the install did not bring back a set"
[ -s "$data/DrillText/# 4 - Picture Drills/Dot Walk.txt" ] || fail "the install did not bring back a set folder"
[ "$(cat "$data/Users/Someone/prefs")" = kept ] || fail "the install touched a user's file"
open=$(find "$prefix" -perm -o+w ! -type l)
[ -z "$open" ] || fail "writable by others after an update under umask 000:" "$open"
echo "install modes: ok"
