# The tests ctest lists in a build folder, as its "Test #N: name" lines; for the checks that read
# the suite's names.
function(lum_ctest_listing ctest build_dir out)
    execute_process(COMMAND "${ctest}" -N WORKING_DIRECTORY "${build_dir}"
                    OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ctest -N failed (${rc})")
    endif()
    string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" lines "${listing}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()
