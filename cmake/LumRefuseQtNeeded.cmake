# cmake -DLIBRARY=<shared library> -DMODEL=<model library> -DREADELF=<readelf> -DPATTERN=<regex>
#       -P LumRefuseQtNeeded.cmake
# Fails when the shared build of a model library needs a Qt library at run time: that catches
# Qt arriving by a route the link graph does not show, such as a raw linker flag.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${READELF}" -d "${LIBRARY}"
                RESULT_VARIABLE status OUTPUT_VARIABLE dynamic ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} could not read ${LIBRARY}: ${errors}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
if(NOT needed)
    message(FATAL_ERROR "${LIBRARY} lists no needed libraries: is this readelf's output?\n${dynamic}")
endif()
foreach(entry ${needed})
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" name "${entry}")
    if(name MATCHES "${PATTERN}")
        message(FATAL_ERROR "The model library ${MODEL} needs ${name} at run time. "
                "Model code is plain C++: move the Qt part into the subsystem's ui/ library.")
    endif()
endforeach()
