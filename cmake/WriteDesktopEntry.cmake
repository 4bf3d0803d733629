# Writes Lumivarro/lumivarro.desktop at install time: the desktop entry that lets a desktop's
# application menu list the program with its logo. The paths in it are those of the installed
# bundle, so the entry is written for the prefix installed into (DESTDIR is only where the file
# goes). Copied to ~/.local/share/applications (or /usr/share/applications for every account),
# it puts the program in the menu.
# Expects LUM_PREFIX (the install prefix), LUM_DESTDIR and LUM_DATA_DIR, LUM_CONTENTS_DIR.
get_filename_component(LUM_PREFIX "${LUM_PREFIX}" ABSOLUTE)
set(bundle "${LUM_PREFIX}/${LUM_CONTENTS_DIR}")
# The program's path is quoted, so a prefix with blanks starts it too.
set(program "${bundle}/bin/lumivarro")
file(WRITE "${LUM_DESTDIR}${LUM_PREFIX}/${LUM_DATA_DIR}/lumivarro.desktop"
"[Desktop Entry]
Type=Application
Version=1.5
Name=Lumivarro
GenericName=Speed-Reading Trainer
Comment=Read faster with paced reading, tests, drills and eye-training games
Exec=\"${program}\" %F
Icon=${bundle}/Resources/qzkmx_logo.png
Terminal=false
Categories=Education;
MimeType=text/plain;application/pdf;
StartupWMClass=lumivarro
")
# file(WRITE) leaves a new file's mode to the umask: anyone could change it under umask 000.
file(CHMOD "${LUM_DESTDIR}${LUM_PREFIX}/${LUM_DATA_DIR}/lumivarro.desktop"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
