# Fails when a test's name shows raw object bytes: googletest prints a parameter it cannot
# describe as "N-byte object <...>", and those bytes change from build to build, so results
# could not be compared between runs. Give such a suite a name generator.
# Usage: cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P CheckTestNames.cmake
execute_process(COMMAND "${CTEST}" -N WORKING_DIRECTORY "${BUILD_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ctest -N failed (${rc})")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" names "${listing}")
list(LENGTH names count)
if(count LESS 2)
    message(FATAL_ERROR "ctest -N listed ${count} tests; expected the whole suite")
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
