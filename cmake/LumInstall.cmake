# cmake --install <build> --prefix <dir> lays out <dir>/Lumivarro/, the self-contained data
# folder with the application bundle inside. Installing over an existing folder updates the
# program and its resources; nothing that users made there is touched.
set(LUM_DATA_DIR "Lumivarro")
set(LUM_CONTENTS_DIR "${LUM_DATA_DIR}/Lumivarro.app/Contents")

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
# The page buttons of the Search/Scan game (made by the same script).
install(DIRECTORY "${CMAKE_SOURCE_DIR}/Resources/images/"
        DESTINATION "${LUM_CONTENTS_DIR}/Resources" FILES_MATCHING PATTERN "g5*.png")
install(DIRECTORY DESTINATION "${LUM_CONTENTS_DIR}/SharedSupport")
# The pictures of the built-in image lists (made by scripts/make-image-lists.py), which the
# lists name as "Pictures\<name>.png" inside the shared-support folder.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/Resources/content/pictures/"
        DESTINATION "${LUM_CONTENTS_DIR}/SharedSupport/Pictures" FILES_MATCHING PATTERN "*.png")

foreach(folder Tests DrillText Drills3 CustomOptions3 Library Courses eBooks ImportExport Users)
    install(DIRECTORY DESTINATION "${LUM_DATA_DIR}/${folder}")
endforeach()
foreach(game 1 2 3 4 5)
    install(DIRECTORY DESTINATION "${LUM_DATA_DIR}/Library/Game${game}")
endforeach()
