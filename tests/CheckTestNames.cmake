# Fails when a test's name shows raw object bytes: googletest prints a parameter it cannot
# describe as "N-byte object <...>", and those bytes change from build to build, so results
# could not be compared between runs. Give such a suite a name generator.
# Test programs run in shares of their tests are named by ctest by share, so their tests' names
# are read from the programs' own listings (PROGRAMS, separated by "|").
# Usage: cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> [-DPROGRAMS=<program>|...] -P CheckTestNames.cmake
include("${CMAKE_CURRENT_LIST_DIR}/CtestListing.cmake")
lum_ctest_listing("${CTEST}" "${BUILD_DIR}" names)
list(LENGTH names count)
if(count LESS 2)
    message(FATAL_ERROR "ctest -N listed ${count} tests; expected the whole suite")
endif()
if(PROGRAMS)
    string(REPLACE "|" ";" programs "${PROGRAMS}")
    foreach(program IN LISTS programs)
        execute_process(COMMAND "${program}" --gtest_list_tests OUTPUT_VARIABLE program_listing RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${program} --gtest_list_tests failed (${rc})")
        endif()
        # A case's line, less the parameter googletest prints after it as a comment.
        string(REGEX MATCHALL "\n  [^\n]*" cases "\n${program_listing}")
        foreach(case IN LISTS cases)
            string(REGEX REPLACE "^\n  " "" case "${case}")
            string(REGEX REPLACE "  *#.*$" "" case "${case}")
            list(APPEND names "Test #0: ${case}")
        endforeach()
    endforeach()
    list(LENGTH names count)
endif()
set(unreadable "")
foreach(name IN LISTS names)
    if(name MATCHES "byte object")
        string(APPEND unreadable "\n  ${name}")
    endif()
endforeach()
if(unreadable)
    message(FATAL_ERROR "test names holding object bytes:${unreadable}")
endif()
message(STATUS "${count} test names, all readable")
