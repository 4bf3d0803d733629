# Run by `cmake --install`: copies the built drill texts, custom option sets and drill sets
# (LUM_BUILT_SETS, laid out as in the data folder) into the data folder LUM_DATA_FOLDER.
# A file is copied only where the data folder has none of that name, so staging again keeps
# every set as it stands there, an administrator's additions to a built-in option set
# included. A hidden voice set is not copied again once start-up has given it its visible
# name: the builder lists them in "hidden-sets", one "<folder>/<hidden>=<visible>" a line.
file(STRINGS "${LUM_BUILT_SETS}/hidden-sets" voice_sets)
include("${CMAKE_CURRENT_LIST_DIR}/InstallFolders.cmake")

file(GLOB_RECURSE built LIST_DIRECTORIES false RELATIVE "${LUM_BUILT_SETS}"
    "${LUM_BUILT_SETS}/DrillText/*" "${LUM_BUILT_SETS}/CustomOptions3/*" "${LUM_BUILT_SETS}/Drills3/*")
set(copied 0)
foreach(file IN LISTS built)
    set(target "${LUM_DATA_FOLDER}/${file}")
    if(EXISTS "${target}")
        continue()
    endif()
    set(visible_exists FALSE)
    foreach(pair IN LISTS voice_sets)
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 hidden)
        list(GET pair 1 visible)
        get_filename_component(folder "${hidden}" DIRECTORY)
        if(file STREQUAL hidden AND EXISTS "${LUM_DATA_FOLDER}/${folder}/${visible}")
            set(visible_exists TRUE)
        endif()
    endforeach()
    if(visible_exists)
        continue()
    endif()
    # The built-in sets are the administrator's: the group and others only read them.
    get_filename_component(parent "${target}" DIRECTORY)
    lum_make_folder("${parent}" 2755)
    file(COPY_FILE "${LUM_BUILT_SETS}/${file}" "${target}")
    file(CHMOD "${target}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    math(EXPR copied "${copied} + 1")
endforeach()
message(STATUS "Built-in sets: ${copied} file(s) copied into ${LUM_DATA_FOLDER}")
