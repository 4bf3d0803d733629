#!/usr/bin/env bash
# Hands an installed data folder to a school lab. Run it as root once, after the first install:
#   scripts/setup-lab.sh <data folder> <administrator's account> <group>
# Learners' accounts are in <group>. Afterwards the administrator's account owns the folder and
# alone changes the program, the sets and the folder's entries; a learner's program adds the
# learner's own user folder to "Users", whose sticky bit keeps everyone else from removing or
# renaming it; every user folder is closed to the group and others and open to the
# administrator's account through its access list (POSIX ACL). Running it again changes nothing
# further, and an update install keeps every mode and access list it set.
set -euo pipefail

refuse() {
    echo "setup-lab.sh: $*" >&2
    exit 1
}

[ $# -eq 3 ] || refuse "usage: setup-lab.sh <data folder> <administrator's account> <group>"
folder=$1
account=$2
group=$3
[ "$(id -u)" -eq 0 ] || refuse "run it as root: it changes the owners and access lists of $folder"
command -v setfacl > /dev/null || refuse "setfacl is missing: install the Debian package acl"
getent passwd "$account" > /dev/null || refuse "there is no account named \"$account\""
getent group "$group" > /dev/null || refuse "there is no group named \"$group\""
[ -f "$folder/Lumivarro.app/Contents/bin/lumivarro" ] \
    || refuse "$folder is not a data folder: it holds no Lumivarro.app/Contents/bin/lumivarro"
folder=$(realpath -e -- "$folder")
cd "$folder"

# The user folders' protection rests on access lists: refuse a file system without them before
# changing anything.
probe=$(mktemp ./.acl-probe.XXXXXX)
if ! setfacl -m "u:$account:r" "$probe" 2> /dev/null; then
    rm -f "$probe"
    refuse "the file system of $folder does not support access lists (POSIX ACLs)"
fi
rm -f "$probe"

# Everything outside "Users" is the administrator's: folders 02755 (a sticky bit stays), files
# without group or other write. -h and find's own tests never follow a symbolic link out of
# the folder.
find . -path ./Users -prune -o -exec chown -h "$account:$group" {} +
find . -path ./Users -prune \
    -o -type d -perm -1000 -exec chmod 03755 {} + \
    -o -type d -exec chmod 02755 {} + \
    -o -type f -exec chmod go-w {} +

# Learners add their user folders to "Users"; the default list closes each new one to the group
# and others and opens it to the administrator's account.
[ -d Users ] || mkdir -m 03775 Users
chown -h "$account:$group" Users
setfacl --set "u::rwx,u:$account:rwx,g::rwx,m::rwx,o::r-x,d:u::rwx,d:u:$account:rwx,d:g::---,d:m::rwx,d:o::---" Users
chmod 03775 Users

# The user folders there already keep their owners, which the program gives their own access
# (a folder made by the administrator's account gains nothing from it). What they hold gets the
# entries the program gives a new user folder: the administrator's account and the folder's
# owner may change everything, the group and others nothing.
account_id=$(id -u -- "$account")
shopt -s nullglob dotglob
for user_folder in Users/*; do
    [ ! -L "$user_folder" ] || continue
    owner_id=$(stat -c %u -- "$user_folder")
    access="u:$account:rwX,g::---,o::---"
    default="d:u::rwx,d:u:$account:rwx,d:g::---,d:o::---"
    if [ "$owner_id" != "$account_id" ]; then
        access+=",u:$owner_id:rwX"
        default+=",d:u:$owner_id:rwx"
    fi
    find "$user_folder" -exec chgrp -h "$group" {} +
    find "$user_folder" \( -type d -o -type f \) -exec setfacl -P -m "$access" {} +
    find "$user_folder" -type d -exec setfacl -P -m "$default" {} + -exec chmod g+s {} +
done

echo "The lab's data folder $folder belongs to $account (group $group)."
