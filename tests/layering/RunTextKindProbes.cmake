cmake_minimum_required(VERSION 3.25)
# cmake -DPROBE_SOURCE=... -DPROBE_COMPILER=... -DPROBE_STANDARD_FLAG=... -DPROBE_INCLUDES=...
#       -DPROBE_DEFINITIONS=... -DPROBE_OPTIONS=... -P RunTextKindProbes.cmake
# Compiles the text kind probe as it is (it must compile) and once per "// probe N" case in it
# (each must fail, with an error on the case's own line).
foreach(required PROBE_SOURCE PROBE_COMPILER PROBE_INCLUDES)
    if(NOT ${required})
        message(FATAL_ERROR "${required} not given")
    endif()
endforeach()

set(flags ${PROBE_STANDARD_FLAG} ${PROBE_OPTIONS})
foreach(folder ${PROBE_INCLUDES})
    list(APPEND flags "-I${folder}")
endforeach()
foreach(definition ${PROBE_DEFINITIONS})
    list(APPEND flags "-D${definition}")
endforeach()

function(lum_compile_probe case status_var output_var)
    execute_process(
        COMMAND "${PROBE_COMPILER}" ${flags} "-DLUM_TEXT_PROBE=${case}" -fsyntax-only "${PROBE_SOURCE}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    set(${status_var} "${status}" PARENT_SCOPE)
    set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

set(failures "")

lum_compile_probe(0 status output)
if(NOT status EQUAL 0)
    string(APPEND failures "\n  the probe without a mix-up should compile but did not:\n${output}")
endif()

# The cases and the lines they sit on.
file(STRINGS "${PROBE_SOURCE}" lines)
set(number 0)
set(cases "")
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "// probe ([0-9]+)$")
        list(APPEND cases "${CMAKE_MATCH_1}:${number}")
    endif()
endforeach()
list(LENGTH cases case_count)
if(case_count EQUAL 0)
    string(APPEND failures "\n  no \"// probe N\" case in ${PROBE_SOURCE}")
endif()

get_filename_component(source_name "${PROBE_SOURCE}" NAME)
foreach(entry IN LISTS cases)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 case)
    list(GET parts 1 at)
    lum_compile_probe(${case} status output)
    if(status EQUAL 0)
        string(APPEND failures "\n  case ${case} (line ${at}) compiled: that mix-up of Mac Roman and UTF-8 passes")
    elseif(NOT output MATCHES "${source_name}:${at}:[0-9]+: error")
        string(APPEND failures "\n  case ${case} failed, but not on its line ${at}:\n${output}")
    else()
        message(STATUS "refused, as it should be: case ${case} (line ${at})")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "Text kind probes failed:${failures}")
endif()
message(STATUS "${case_count} mix-ups of Mac Roman and UTF-8 refused, the proper use compiled")
