cmake_minimum_required(VERSION 3.25)
# cmake -DPROBE_CASES=... -DPROBE_SOURCE=... -DPROBE_COMPILER=... -DPROBE_STANDARD_FLAG=...
#       -P RunIncludeProbes.cmake
# Compiles the include probe once per case (see CMakeLists.txt) and fails unless every case
# gives its verdict for the right reason.
foreach(required PROBE_CASES PROBE_SOURCE PROBE_COMPILER)
    if(NOT ${required})
        message(FATAL_ERROR "${required} not given")
    endif()
endforeach()

set(failures "")
set(case_count 0)
set(libraries_refusing "")
set(libraries_allowing "")

function(lum_report_failure text)
    set(failures "${failures}\n  ${text}" PARENT_SCOPE)
endfunction()

# True when the compiler's output says that exactly this header was not found (gcc or clang).
function(lum_header_not_found output header result)
    string(FIND "${output}" "${header}: No such file or directory" gcc_at)
    string(FIND "${output}" "'${header}' file not found" clang_at)
    if(gcc_at GREATER_EQUAL 0 OR clang_at GREATER_EQUAL 0)
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

function(lum_probe)
    cmake_parse_arguments(P "" "LIBRARY;VERDICT;HEADER;PUBLISHED_BY" "SEEN_IN;INCLUDES;DEFINITIONS;OPTIONS" ${ARGN})
    math(EXPR count "${case_count} + 1")
    set(case_count ${count} PARENT_SCOPE)
    set(what "${P_LIBRARY} including \"${P_HEADER}\"")

    if(P_VERDICT STREQUAL "REFUSES")
        set(libraries_refusing ${libraries_refusing} ${P_LIBRARY} PARENT_SCOPE)
        set(published FALSE)
        foreach(folder ${P_SEEN_IN})
            if(EXISTS "${folder}/${P_HEADER}")
                set(published TRUE)
            endif()
        endforeach()
        if(NOT published)
            lum_report_failure("${what}: ${P_PUBLISHED_BY} does not publish that header; update the case")
            set(failures "${failures}" PARENT_SCOPE)
            return()
        endif()
    endif()

    set(flags ${PROBE_STANDARD_FLAG} ${P_OPTIONS})
    foreach(folder ${P_INCLUDES})
        list(APPEND flags "-I${folder}")
    endforeach()
    foreach(definition ${P_DEFINITIONS})
        list(APPEND flags "-D${definition}")
    endforeach()
    execute_process(
        COMMAND "${PROBE_COMPILER}" ${flags} "-DLUM_PROBE_HEADER=\"${P_HEADER}\"" -fsyntax-only "${PROBE_SOURCE}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)

    if(P_VERDICT STREQUAL "ALLOWS")
        if(status EQUAL 0)
            set(libraries_allowing ${libraries_allowing} ${P_LIBRARY} PARENT_SCOPE)
            message(STATUS "allowed, as it should be: ${what}")
        else()
            lum_report_failure("${what} should compile but did not:\n${output}")
        endif()
    elseif(status EQUAL 0)
        lum_report_failure("${what} compiled: the layering no longer refuses it")
    else()
        lum_header_not_found("${output}" "${P_HEADER}" not_found)
        if(not_found)
            message(STATUS "refused, as it should be: ${what}")
        else()
            lum_report_failure("${what} failed, but not because the header is out of reach:\n${output}")
        endif()
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

include("${PROBE_CASES}")

if(case_count EQUAL 0)
    lum_report_failure("no cases in ${PROBE_CASES}")
endif()
# A refusal only means something when the same library's flags compile an allowed header.
list(REMOVE_DUPLICATES libraries_refusing)
foreach(library ${libraries_refusing})
    if(NOT library IN_LIST libraries_allowing)
        lum_report_failure("${library} has refused cases but no allowed case that compiles")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "Layering probes failed:${failures}")
endif()
message(STATUS "${case_count} layering probes gave their verdicts")
