# Configures the project afresh and fails on anything the configure step complains about:
# a missing package (even one a found package only looks for) or a CMake warning. The install
# script is meant to leave nothing for the configure step to miss.
# Usage: cmake -DSOURCE_DIR=<source> -DWORK_DIR=<scratch build folder> [-DGENERATOR=<g>] -P CheckConfigureOutput.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(generator_args "")
if(GENERATOR)
    set(generator_args -G "${GENERATOR}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" ${generator_args}
                        -DLUM_BUILD_TESTS=ON -DLUM_BUILD_BENCH=ON
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(REMOVE_RECURSE "${WORK_DIR}")
set(all "${out}\n${err}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configure failed (${rc}):\n${all}")
endif()
string(REGEX MATCHALL "[^\n]*(Could NOT find|CMake Warning|CMake Deprecation Warning|[Pp]ackage .[^\n]* not found)[^\n]*" complaints "${all}")
if(complaints)
    string(REPLACE ";" "\n  " complaints "${complaints}")
    message(FATAL_ERROR "configure complained:\n  ${complaints}")
endif()
message(STATUS "configure found everything it looked for")
