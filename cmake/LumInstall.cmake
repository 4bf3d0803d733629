# cmake --install <build> --prefix <dir> lays out <dir>/Lumivarro/, the self-contained data
# folder with the application bundle inside. Installing over an existing folder updates the
# program and its resources; nothing that users made there is touched.
set(LUM_DATA_DIR "Lumivarro")
set(LUM_CONTENTS_DIR "${LUM_DATA_DIR}/Lumivarro.app/Contents")
# Whatever the installing account's umask, nothing installed is writable by everyone. The
# data folder and its folders are shared with their group, which the set-group-ID bit hands on
# to everything made inside them, as the program makes its own folders; the program gives
# "Users" its sticky bit at the first start. The bundle's folders are the installer's, but
# they hand the group on too (the agreement's marker is made in "Resources").
set(LUM_BUNDLE_FOLDER_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE SETGID WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${LUM_BUNDLE_FOLDER_PERMISSIONS})
set(LUM_DATA_FOLDER_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE SETGID WORLD_READ WORLD_EXECUTE)
install(DIRECTORY DESTINATION "${LUM_DATA_DIR}" DIRECTORY_PERMISSIONS ${LUM_DATA_FOLDER_PERMISSIONS})

install(TARGETS lumivarro RUNTIME DESTINATION "${LUM_CONTENTS_DIR}/bin")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/Resources/strings/"
        DESTINATION "${LUM_CONTENTS_DIR}/Resources" FILES_MATCHING PATTERN "*.strings")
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
install(DIRECTORY "${CMAKE_SOURCE_DIR}/Resources/images/"
        DESTINATION "${LUM_CONTENTS_DIR}/Resources" FILES_MATCHING PATTERN "smiley*.png")
# The Menu Mode pictures of the home window (made by scripts/make-home-media.py).
install(DIRECTORY "${CMAKE_SOURCE_DIR}/Resources/images/"
        DESTINATION "${LUM_CONTENTS_DIR}/Resources" FILES_MATCHING PATTERN "wz-tab2-*.png")
# The page buttons of the Search/Scan game (made by the same script).
install(DIRECTORY "${CMAKE_SOURCE_DIR}/Resources/images/"
        DESTINATION "${LUM_CONTENTS_DIR}/Resources" FILES_MATCHING PATTERN "g5*.png")
install(DIRECTORY DESTINATION "${LUM_CONTENTS_DIR}/Resources" DIRECTORY_PERMISSIONS ${LUM_BUNDLE_FOLDER_PERMISSIONS})
install(DIRECTORY DESTINATION "${LUM_CONTENTS_DIR}/SharedSupport" DIRECTORY_PERMISSIONS ${LUM_BUNDLE_FOLDER_PERMISSIONS})
# The pictures of the built-in image lists (made by scripts/make-image-lists.py), which the
# lists name as "Pictures\<name>.png" inside the shared-support folder.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/Resources/content/pictures/"
        DESTINATION "${LUM_CONTENTS_DIR}/SharedSupport/Pictures" FILES_MATCHING PATTERN "*.png")

# The desktop entry, beside the bundle, for a desktop's application menu.
install(CODE "
    set(LUM_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(LUM_DESTDIR \"\$ENV{DESTDIR}\")
    set(LUM_DATA_DIR \"${LUM_DATA_DIR}\")
    set(LUM_CONTENTS_DIR \"${LUM_CONTENTS_DIR}\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/WriteDesktopEntry.cmake\")")

foreach(folder Tests DrillText Drills3 CustomOptions3 Library Courses eBooks ImportExport Users)
    install(DIRECTORY DESTINATION "${LUM_DATA_DIR}/${folder}" DIRECTORY_PERMISSIONS ${LUM_DATA_FOLDER_PERMISSIONS})
endforeach()
foreach(game 1 2 3 4 5)
    install(DIRECTORY DESTINATION "${LUM_DATA_DIR}/Library/Game${game}"
            DIRECTORY_PERMISSIONS ${LUM_DATA_FOLDER_PERMISSIONS})
endforeach()
