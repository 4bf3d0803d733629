#!/usr/bin/env bash
# Installs the built program, hands it to a lab with scripts/setup-lab.sh and checks the owners,
# modes and access lists it leaves, through real accounts: an administrator and two learners in
# a lab group, made here and removed at the end. A second run changes nothing; the script
# refuses what it cannot set up before changing anything.
# Exits 77 (skipped) where accounts cannot be made.
set -euo pipefail
build=${1:?build folder}
setup_lab="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup-lab.sh"

skip() {
    echo "skipped: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "setup-lab.sh runs as root, and this test makes accounts"
for tool in useradd userdel groupadd groupdel runuser getfacl setfacl; do
    command -v "$tool" > /dev/null || skip "$tool is missing"
done

group=lumsg$$
admin=lumsa$$
learner=lumsl$$
other=lumso$$
made=()
group_made=
# Under /tmp, whatever TMPDIR says: the accounts must reach the data folder.
prefix=$(mktemp -d /tmp/lum-lab.XXXXXX)
cleanup() {
    [ ! -d "$prefix/ramfs" ] || umount "$prefix/ramfs" 2> /dev/null || true
    rm -rf "$prefix"
    local account
    for account in "${made[@]}"; do
        retry userdel "$account" || echo "could not remove the account $account"
    done
    [ -z "$group_made" ] || retry groupdel "$group" || echo "could not remove the group $group"
}
trap cleanup EXIT
# Other tests make accounts at the same time: a locked account database is tried again.
retry() {
    local _
    for _ in 1 2 3 4 5; do
        "$@" 2> /dev/null && return 0
        sleep 1
    done
    return 1
}
retry groupadd "$group" || skip "groupadd failed"
group_made=yes
for account in "$admin" "$learner" "$other"; do
    # The administrator is not in the lab group, so that its access can only come from owning
    # the folder and from the access lists.
    primary=$group
    [ "$account" != "$admin" ] || primary=nogroup
    retry useradd -M -N -g "$primary" -d /nonexistent -s /usr/sbin/nologin "$account" || skip "useradd failed"
    made+=("$account")
done

fail() {
    printf '%s\n' "$@"
    exit 1
}
as() {
    local account=$1
    shift
    runuser -u "$account" -- "$@" 2> /dev/null
}
# Owner, group, mode and access list of everything in the data folder, in a fixed order.
listing() {
    (cd "$data" && find . -printf '%m %u:%g %y %p\n' | sort -k4 \
        && find . -print0 | sort -z | xargs -0 getfacl -p --)
}
expect_acl() {
    local actual
    actual=$(getfacl -p --omit-header -- "$1" | sed '/^$/d')
    [ "$actual" = "$2" ] || fail "the access list of $1 is" "$actual" "not" "$2"
}

chmod 755 "$prefix"
cmake --install "$build" --prefix "$prefix" > /dev/null
data="$prefix/Lumivarro"
contents="$data/Lumivarro.app/Contents"
# Before the lab: a learner's user folder made by a single-user program, a sticky folder and
# a group-writable resource.
mkdir -p "$data/Users/Pat/Results"
echo mine > "$data/Users/Pat/prefs"
chown -R "$learner:$group" "$data/Users/Pat"
chmod 3755 "$data/Courses"
chmod 664 "$contents/Resources/Error.strings"

# Refusals come before any change.
untouched=$(listing)
mkdir "$prefix/empty"
refusal() {
    local expected=$1 output status=0
    shift
    output=$("$@" 2>&1) || status=$?
    [ $status -ne 0 ] || fail "setup-lab.sh did not refuse: $*"
    [[ "$output" == *"$expected"* ]] || fail "setup-lab.sh refused without saying \"$expected\": $output"
}
refusal "not a data folder" bash "$setup_lab" "$prefix/empty" "$admin" "$group"
refusal "no account" bash "$setup_lab" "$data" "lumnobody$$" "$group"
refusal "no group" bash "$setup_lab" "$data" "$admin" "lumnogroup$$"
refusal "root" runuser -u "$learner" -- bash "$setup_lab" "$data" "$admin" "$group"
[ "$(listing)" = "$untouched" ] || fail "a refused setup changed the data folder"
# ramfs keeps no access lists; where it cannot be mounted, that refusal goes unchecked.
mkdir "$prefix/ramfs"
if mount -t ramfs lum-lab "$prefix/ramfs" 2> /dev/null; then
    cmake --install "$build" --prefix "$prefix/ramfs" > /dev/null
    refusal "does not support access lists" bash "$setup_lab" "$prefix/ramfs/Lumivarro" "$admin" "$group"
    [ "$(stat -c %U "$prefix/ramfs/Lumivarro/Tests")" = root ] || fail "a refused setup changed the data folder"
    umount "$prefix/ramfs"
else
    echo "ramfs cannot be mounted here: the refusal of a file system without access lists is not checked"
fi
rmdir "$prefix/ramfs"

bash "$setup_lab" "$data" "$admin" "$group" > /dev/null
first=$(listing)
bash "$setup_lab" "$data" "$admin" "$group" > /dev/null
second=$(listing)
[ "$first" = "$second" ] || fail "a second run changed:" "$(diff <(echo "$first") <(echo "$second") || true)"

# Outside Users: the administrator's, folders 02755 (the sticky one kept), files 0644, the program 0755.
foreign=$(find "$data" -path "$data/Users/*" -prune -o \( ! -user "$admin" -o ! -group "$group" \) -print)
[ -z "$foreign" ] || fail "not the administrator's, or not the lab group's:" "$foreign"
[ "$(stat -c %a "$data/Courses")" = 3755 ] || fail "the setup took the sticky bit off a folder"
odd=$(find "$data" -path "$data/Users" -prune -o -path "$data/Courses" -prune \
    -o -type d ! -perm 2755 -printf '%m %p\n')
[ -z "$odd" ] || fail "folders that are not 2755:" "$odd"
odd=$(find "$data" -path "$data/Users" -prune -o -path "$contents/bin/lumivarro" -prune \
    -o -type f ! -perm 644 -printf '%m %p\n')
[ -z "$odd" ] || fail "files that are not 644:" "$odd"
[ "$(stat -c %a "$contents/bin/lumivarro")" = 755 ] || fail "the program is not 755"

# Users, and the user folder there already, which keeps its owner.
[ "$(stat -c '%a %U:%G' "$data/Users")" = "3775 $admin:$group" ] || fail "Users is $(stat -c '%a %U:%G' "$data/Users")"
expect_acl "$data/Users" "$(printf '%s\n' user::rwx "user:$admin:rwx" group::rwx mask::rwx other::r-x \
    default:user::rwx "default:user:$admin:rwx" default:group::--- default:mask::rwx default:other::---)"
for folder in "$data/Users/Pat" "$data/Users/Pat/Results"; do
    [ "$(stat -c '%U:%G' "$folder")" = "$learner:$group" ] || fail "$folder lost its owner"
    [ -g "$folder" ] || fail "$folder is not set-group-ID"
    expect_acl "$folder" "$(printf '%s\n' user::rwx "user:$admin:rwx" "user:$learner:rwx" group::--- mask::rwx \
        other::--- default:user::rwx "default:user:$admin:rwx" "default:user:$learner:rwx" default:group::--- \
        default:mask::rwx default:other::---)"
done
expect_acl "$data/Users/Pat/prefs" "$(printf '%s\n' user::rw- "user:$admin:rw-" "user:$learner:rw-" group::--- \
    mask::rw- other::---)"

# What the accounts may do.
as "$admin" touch "$data/Users/Pat/Results/by-admin" || fail "the administrator cannot write in a learner's folder"
as "$learner" cat "$data/Users/Pat/Results/by-admin" > /dev/null || fail "a learner cannot read what the administrator wrote"
! as "$other" cat "$data/Users/Pat/prefs" > /dev/null || fail "another learner reads a learner's file"
! as "$other" mv "$data/Users/Pat" "$data/Users/Gone" || fail "another learner renamed a learner's folder"
! as "$learner" mv "$data/Users" "$data/Gone" || fail "a learner renamed Users"
! as "$learner" touch "$data/Tests/mine" || fail "a learner wrote in Tests"
! as "$learner" touch "$contents/Resources/Error.strings" || fail "a learner can change a resource"
as "$learner" mkdir "$data/Users/Sam" || fail "a learner cannot add a user folder"
as "$admin" touch "$data/Users/Sam/by-admin" || fail "the administrator cannot write in a new user folder"
! as "$other" ls "$data/Users/Sam" > /dev/null || fail "another learner lists a new user folder"

# An update install over the lab's folder keeps it as the setup left it.
before=$(listing)
cmake --install "$build" --prefix "$prefix" > /dev/null
[ "$(listing)" = "$before" ] || fail "an update install changed the lab's folder:" \
    "$(diff <(echo "$before") <(listing) || true)"
echo "lab setup: ok"
