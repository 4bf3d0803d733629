# Model libraries are plain C++ without Qt. Every library defined at the root of a subsystem
# folder under Source/ is one (its Qt code is built in ui/ or qt/, the program in app/), so a
# new subsystem is checked without being listed anywhere.
#
# lum_check_model_libraries(), called once every Source/ folder has been added:
# - always: fails the configure when a model library's link closure reaches Qt;
# - with LUM_PRECOMPILED_HEADERS: precompiles the standard headers most of its files include;
# - with LUM_LINK_CHECK: links each model library on its own, whole, into a shared library
#   <library>_alone with no undefined symbols allowed, and fails the build when that shared
#   library needs a Qt library. A model library that uses another without linking it, or that
#   relies on the program to bring in what it needs, fails here whatever else is built.

# Qt as a CMake target (Qt6::Widgets) or as a library file or flag (libQt6Widgets.so, -lQt6Core).
set(LUM_QT_LINK_PATTERN "Qt[0-9]*::|Qt[0-9]+[A-Z][A-Za-z]*")

function(lum_model_libraries var)
    get_directory_property(folders DIRECTORY "${CMAKE_SOURCE_DIR}" SUBDIRECTORIES)
    set(result "")
    foreach(folder ${folders})
        cmake_path(GET folder PARENT_PATH parent)
        cmake_path(GET folder FILENAME name)
        if(NOT parent STREQUAL "${CMAKE_SOURCE_DIR}/Source" OR name STREQUAL "app")
            continue()
        endif()
        get_directory_property(targets DIRECTORY "${folder}" BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            if(type MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$")
                list(APPEND result ${target})
            endif()
        endforeach()
    endforeach()
    set(${var} ${result} PARENT_SCOPE)
endfunction()

# Walks everything <library> links, directly or through the libraries it links, and fails the
# configure with the chain that leads to Qt if there is one.
function(lum_refuse_qt_link library)
    set(queue ${library})
    set(visited ${library})
    string(MAKE_C_IDENTIFIER "${library}" key)
    set(chain_${key} "${library}")
    while(queue)
        list(POP_FRONT queue item)
        string(MAKE_C_IDENTIFIER "${item}" item_key)
        set(links "")
        if(TARGET ${item})
            get_target_property(aliased ${item} ALIASED_TARGET)
            set(resolved ${item})
            if(aliased)
                set(resolved ${aliased})
            endif()
            get_target_property(interface ${resolved} INTERFACE_LINK_LIBRARIES)
            if(interface)
                list(APPEND links ${interface})
            endif()
            if(item STREQUAL library)
                get_target_property(direct ${resolved} LINK_LIBRARIES)
                if(direct)
                    list(APPEND links ${direct})
                endif()
            endif()
        endif()
        foreach(link ${links})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(link IN_LIST visited)
                continue()
            endif()
            list(APPEND visited "${link}")
            set(chain "${chain_${item_key}} -> ${link}")
            if(link MATCHES "${LUM_QT_LINK_PATTERN}")
                message(FATAL_ERROR "The model library ${library} links Qt (${chain}). "
                        "Model code is plain C++: move the Qt part into the subsystem's ui/ library.")
            endif()
            string(MAKE_C_IDENTIFIER "${link}" link_key)
            set(chain_${link_key} "${chain}")
            list(APPEND queue "${link}")
        endforeach()
    endwhile()
endfunction()

function(lum_add_link_check library)
    set(folder "${CMAKE_BINARY_DIR}/linkcheck")
    set(source "${folder}/Alone.cpp")
    if(NOT EXISTS "${source}")
        file(WRITE "${source}" "// The library is linked in whole; this file only gives the target a source.\n")
    endif()
    # The static library's objects go into a shared library, so they must be position independent.
    set_property(TARGET ${library} PROPERTY POSITION_INDEPENDENT_CODE ON)
    add_library(${library}_alone SHARED "${source}")
    target_link_libraries(${library}_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    target_link_options(${library}_alone PRIVATE "LINKER:--no-undefined")
    set_target_properties(${library}_alone PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${folder}")
    add_custom_command(TARGET ${library}_alone POST_BUILD
        COMMAND "${CMAKE_COMMAND}" "-DLIBRARY=$<TARGET_FILE:${library}_alone>" "-DMODEL=${library}"
                "-DREADELF=${CMAKE_READELF}" "-DPATTERN=${LUM_QT_LINK_PATTERN}"
                -P "${CMAKE_SOURCE_DIR}/cmake/LumRefuseQtNeeded.cmake"
        VERBATIM)
endfunction()

function(lum_check_model_libraries)
    lum_model_libraries(libraries)
    if(NOT libraries)
        message(FATAL_ERROR "No model libraries found under ${CMAKE_SOURCE_DIR}/Source")
    endif()
    foreach(library ${libraries})
        lum_refuse_qt_link(${library})
        lum_precompile(${library} ${LUM_MODEL_PRECOMPILED_HEADERS})
        if(LUM_LINK_CHECK)
            lum_add_link_check(${library})
        endif()
    endforeach()
    if(LUM_LINK_CHECK)
        list(JOIN libraries ", " names)
        message(STATUS "Each model library is linked on its own: ${names}")
    endif()
endfunction()
