# Writes Lumivarro/lumivarro.desktop at install time: the desktop entry that lets a desktop's
# application menu list the program with its logo. Copied to ~/.local/share/applications (or
# /usr/share/applications for every account), or linked there, it puts the program in the menu.
# Expects LUM_PREFIX (the install prefix), LUM_DESTDIR and LUM_DATA_DIR, LUM_CONTENTS_DIR.
#
# The data folder may be copied or moved elsewhere as a whole, so the entry does not start a
# fixed path: its launcher is told where the entry itself lies (%k), follows a link to it, and
# starts the program of the bundle beside it. Only where that finds no program (a copy of the
# entry elsewhere, or a launcher that does not say where the entry is) does it fall back to the
# place installed into. DESTDIR is only where the file goes, never part of a path in it.
#
# It claims plain text only, what Open and the desktop's hand-over load as a document. PDF
# files load too, through Open, but the entry does not claim them: Help hands the user guide, a
# PDF, to the desktop's PDF viewer, and a trainer claiming PDF could be made that viewer, so
# Help would start a second trainer instead of showing the guide. Stories have no file type of
# their own to claim.
get_filename_component(LUM_PREFIX "${LUM_PREFIX}" ABSOLUTE)
set(bundle "${LUM_PREFIX}/${LUM_CONTENTS_DIR}")
set(installed_program "${bundle}/bin/lumivarro")

# The bundle's place in the data folder, where the entry lies.
string(LENGTH "${LUM_DATA_DIR}/" skip)
string(SUBSTRING "${LUM_CONTENTS_DIR}" ${skip} -1 contents_in_data)
# The launcher, a line of sh. "$1" is the entry's own path when the launcher gives it.
string(REPLACE "'" "'\\''" quoted_program "${installed_program}")
string(CONCAT launcher
    "case $1 in *.desktop) here=$(dirname -- \"$(readlink -f -- \"$1\")\"); shift;; *) here=;; esac; "
    "program=$here/${contents_in_data}/bin/lumivarro; "
    "[ -n \"$here\" ] && [ -x \"$program\" ] || program='${quoted_program}'; "
    "exec \"$program\" \"$@\"")
# One quoted argument of Exec: a backslash before each of \ " ` $, and a percent sign doubled;
# then the backslashes of the whole value doubled, as every string value of an entry has them.
foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" launcher "${launcher}")
endforeach()
string(REPLACE "%" "%%" launcher "${launcher}")
set(exec "sh -c \"${launcher}\" lumivarro %k %F")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\\" "\\\\" icon "${bundle}/Resources/qzkmx_logo.png")

set(entry "${LUM_DESTDIR}${LUM_PREFIX}/${LUM_DATA_DIR}/lumivarro.desktop")
file(WRITE "${entry}"
"[Desktop Entry]
Type=Application
Version=1.4
Name=Lumivarro
GenericName=Speed-Reading Trainer
Comment=Read faster with paced reading, tests, drills and eye-training games
Exec=${exec}
Icon=${icon}
Terminal=false
Categories=Education;
MimeType=text/plain;
StartupWMClass=lumivarro
")
# file(WRITE) leaves a new file's mode to the umask: anyone could change it under umask 000.
file(CHMOD "${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
