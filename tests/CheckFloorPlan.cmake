# Keeps the floor plan of the sources: every subsystem's code sits in rooms by concern, each
# room named in its subsystem's README, no folder grows past what a reader takes in at a glance,
# the tests mirror the rooms, and the chunk engines never reach back into the view model.
# Usage: cmake -DSOURCE_DIR=<source tree> -P CheckFloorPlan.cmake
set(max_files 25)
set(faults "")

# The subsystems whose code lives in rooms (model rooms, and ui/ rooms of the same names).
set(subsystems core reading training games course admin)

function(source_files var folder)
    file(GLOB found LIST_DIRECTORIES false "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.ui")
    set(${var} "${found}" PARENT_SCOPE)
endfunction()

# No folder holds more than max_files source files.
foreach(top Source tests bench)
    file(GLOB_RECURSE every LIST_DIRECTORIES true "${SOURCE_DIR}/${top}/*")
    foreach(path "${SOURCE_DIR}/${top}" ${every})
        if(NOT IS_DIRECTORY "${path}")
            continue()
        endif()
        source_files(files "${path}")
        list(LENGTH files count)
        if(count GREATER max_files)
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${path}")
            string(APPEND faults "\n  ${shown} holds ${count} source files (at most ${max_files}): split it into rooms")
        endif()
    endforeach()
endforeach()

foreach(subsystem ${subsystems} platform)
    set(root "${SOURCE_DIR}/Source/${subsystem}")
    # Nothing but the build file and the README stays beside the rooms.
    foreach(folder "${root}" "${root}/ui")
        source_files(loose "${folder}")
        foreach(file ${loose})
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
            string(APPEND faults "\n  ${shown} lies outside every room")
        endforeach()
    endforeach()
    # A subsystem's test folders mirror its rooms, so a class's tests are found from its folder.
    file(GLOB_RECURSE tests LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}/tests/${subsystem}"
         "${SOURCE_DIR}/tests/${subsystem}/*.cpp")
    foreach(test ${tests})
        get_filename_component(room "${test}" DIRECTORY)
        if(room AND NOT IS_DIRECTORY "${root}/${room}")
            string(APPEND faults "\n  tests/${subsystem}/${test} is in a room Source/${subsystem} does not have")
        endif()
    endforeach()
    # Every room has its purpose in the README's table of rooms.
    if(NOT EXISTS "${root}/README.md")
        string(APPEND faults "\n  Source/${subsystem} has no README.md")
        continue()
    endif()
    file(READ "${root}/README.md" readme)
    file(GLOB_RECURSE rooms LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
    foreach(room ${rooms})
        if(NOT IS_DIRECTORY "${root}/${room}" OR room STREQUAL "ui")
            continue()
        endif()
        string(FIND "${readme}" "| `${room}/` |" at)
        if(at EQUAL -1)
            string(APPEND faults "\n  Source/${subsystem}/${room}/ is not in the table of rooms of its README")
        endif()
    endforeach()
endforeach()

# The chunk engines know the view only as the part of it they use.
file(GLOB engine_files "${SOURCE_DIR}/Source/reading/engine/*ChunkEngine.*"
     "${SOURCE_DIR}/Source/reading/engine/ChunkStepBack.*")
if(NOT engine_files)
    string(APPEND faults "\n  the chunk engines are not in Source/reading/engine/")
endif()
foreach(file ${engine_files})
    file(READ "${file}" text)
    if(text MATCHES "MainViewModel")
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        string(APPEND faults "\n  ${shown} names MainViewModel: give it the layout state or ChunkView instead")
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "The floor plan does not hold:${faults}")
endif()
message(STATUS "The floor plan holds: rooms of at most ${max_files} files, each in its README, tests mirroring them")
