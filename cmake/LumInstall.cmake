# cmake --install <build> --prefix <dir> lays out <dir>/Lumivarro/, the self-contained data
# folder with the application bundle inside. Installing over an existing folder updates the
# program and its resources; nothing that users made there is touched.
set(LUM_DATA_DIR "Lumivarro")
set(LUM_CONTENTS_DIR "${LUM_DATA_DIR}/Lumivarro.app/Contents")
# Whatever the installing account's umask, nothing installed is writable by anyone but its owner
# (the administrator's account, in a lab: scripts/setup-lab.sh hands it the folder): every folder
# is 02755, every file 0644, the program 0755. "Users" alone is 03775, so that learners in the
# folder's group add their own user folder and the sticky bit keeps them from removing or renaming
# another's. The set-group-ID bit hands the folder's group on to everything made inside.
# Each folder is made only when missing: an update keeps every folder's mode, sticky bit and
# access list as the administrator left them.
set(LUM_INSTALL_FOLDERS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/InstallFolders.cmake")
# A folder that a rule makes on its own gets this less the umask, and no set-group-ID bit; every
# folder is made below first, so none does.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# At install time, makes each <folder> (below the install prefix) with <mode> when it is missing.
function(lum_install_folders mode)
    set(code "include(\"${LUM_INSTALL_FOLDERS_SCRIPT}\")\n")
    foreach(folder IN LISTS ARGN)
        string(APPEND code "lum_make_folder(\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}\" ${mode})\n")
    endforeach()
    install(CODE "${code}")
endfunction()

# Installs the files of <source> matching <pattern>, in their sub-folders, into <destination>,
# making only the folders that are missing (see InstallFolders.cmake).
function(lum_install_tree source destination pattern)
    install(CODE "include(\"${LUM_INSTALL_FOLDERS_SCRIPT}\")
        lum_copy_tree(\"${source}\" \"\${CMAKE_INSTALL_PREFIX}/${destination}\" \"${pattern}\")")
endfunction()

install(CODE "include(\"${LUM_INSTALL_FOLDERS_SCRIPT}\")
    lum_make_folder(\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" 0755)")
lum_install_folders(2755 "${LUM_DATA_DIR}")
set(data_folders Tests DrillText Drills3 CustomOptions3 Library Courses eBooks ImportExport)
foreach(game 1 2 3 4 5)
    list(APPEND data_folders "Library/Game${game}")
endforeach()
list(TRANSFORM data_folders PREPEND "${LUM_DATA_DIR}/")
lum_install_folders(2755 ${data_folders})
lum_install_folders(3775 "${LUM_DATA_DIR}/Users")
lum_install_folders(2755 "${LUM_DATA_DIR}/Lumivarro.app" "${LUM_DATA_DIR}/Lumivarro.app/Contents"
    "${LUM_CONTENTS_DIR}/bin" "${LUM_CONTENTS_DIR}/Resources" "${LUM_CONTENTS_DIR}/Resources/help"
    "${LUM_CONTENTS_DIR}/SharedSupport" "${LUM_CONTENTS_DIR}/SharedSupport/Pictures")

install(TARGETS lumivarro RUNTIME DESTINATION "${LUM_CONTENTS_DIR}/bin")
lum_install_tree("${CMAKE_SOURCE_DIR}/Resources/strings" "${LUM_CONTENTS_DIR}/Resources" "*.strings")
install(FILES
        "${CMAKE_SOURCE_DIR}/Resources/example.txt"
        "${CMAKE_SOURCE_DIR}/Resources/images/qzkmx_logo.png"
        DESTINATION "${LUM_CONTENTS_DIR}/Resources")
# The games' right and wrong sounds and their smileys (made by scripts/make-game-media.py), and
# the home window's menu sound (scripts/make-home-media.py).
install(FILES
        "${CMAKE_SOURCE_DIR}/Resources/sounds/Clinkf.wav"
        "${CMAKE_SOURCE_DIR}/Resources/sounds/Cybrclf.wav"
        "${CMAKE_SOURCE_DIR}/Resources/sounds/wizard.wav"
        DESTINATION "${LUM_CONTENTS_DIR}/Resources")
lum_install_tree("${CMAKE_SOURCE_DIR}/Resources/images" "${LUM_CONTENTS_DIR}/Resources" "smiley*.png")
# The Menu Mode pictures of the home window (made by scripts/make-home-media.py).
lum_install_tree("${CMAKE_SOURCE_DIR}/Resources/images" "${LUM_CONTENTS_DIR}/Resources" "wz-tab2-*.png")
# The page buttons of the Search/Scan game (made by the same script).
lum_install_tree("${CMAKE_SOURCE_DIR}/Resources/images" "${LUM_CONTENTS_DIR}/Resources" "g5*.png")
# The pictures of the built-in image lists (made by scripts/make-image-lists.py), which the
# lists name as "Pictures\<name>.png" inside the shared-support folder.
lum_install_tree("${CMAKE_SOURCE_DIR}/Resources/content/pictures" "${LUM_CONTENTS_DIR}/SharedSupport/Pictures" "*.png")

# The desktop entry, beside the bundle, for a desktop's application menu.
install(CODE "
    set(LUM_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(LUM_DESTDIR \"\$ENV{DESTDIR}\")
    set(LUM_DATA_DIR \"${LUM_DATA_DIR}\")
    set(LUM_CONTENTS_DIR \"${LUM_CONTENTS_DIR}\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/WriteDesktopEntry.cmake\")")

