# Shared compile settings: every target links lum_common_cfg.
add_library(lum_common_cfg INTERFACE)
target_compile_features(lum_common_cfg INTERFACE cxx_std_20)
target_compile_options(lum_common_cfg INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wold-style-cast)
target_compile_definitions(lum_common_cfg INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x060400
    LUM_EDITION=${LUM_EDITION})
# Every fault the sanitizers find stops the program, so a test run cannot pass over one.
if(LUM_SANITIZE)
    set(lum_sanitize_flags -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    target_compile_options(lum_common_cfg INTERFACE ${lum_sanitize_flags})
    # Indexing past a fixed array that lies inside an object is invisible to the address
    # sanitizer; the library's own bounds checks catch it.
    target_compile_definitions(lum_common_cfg INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(lum_common_cfg INTERFACE ${lum_sanitize_flags})
endif()
# The fuzzer steers by the coverage of every library the targets link.
if(LUM_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "LUM_FUZZ needs clang (libFuzzer)")
    endif()
    target_compile_options(lum_common_cfg INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Qt's own headers use old-style casts: keep them out of our warnings.
function(lum_use_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    target_compile_options(${target} PRIVATE -Wno-old-style-cast)
endfunction()

# lum_add_test(NAME name SOURCES ... LIBRARIES ... [GUI])
# Model tests link model libraries only; GUI tests run under the offscreen platform.
function(lum_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE lum_common_cfg lum_test_support ${T_LIBRARIES})
    if(T_GUI)
        lum_use_qt(${T_NAME})
        target_link_libraries(${T_NAME} PRIVATE lum_gui_test_main)
    else()
        target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
    endif()
    # A parameterised case is named by its suite's name generator, never by a printout of
    # its parameter (which for a plain struct is its raw bytes, different in every build).
    gtest_discover_tests(${T_NAME}
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            TIMEOUT 300
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8")
endfunction()

# lum_publish_headers(target DIR dir PREFIX prefix [EXCLUDE subdir...])
# A library publishes only its own headers: each header under DIR (less the EXCLUDEd
# subfolders, which belong to other libraries) is linked into an include root of the target's
# own, as PREFIX/<path>. A file that includes a header of a library it does not link, such as
# model code reaching into ui/ or core reaching up into reading/, fails to compile.
function(lum_publish_headers target)
    cmake_parse_arguments(P "" "DIR;PREFIX" "EXCLUDE" ${ARGN})
    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    file(REMOVE_RECURSE "${root}")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${P_DIR}" "${P_DIR}/*.h")
    foreach(header ${headers})
        set(skip FALSE)
        foreach(excluded ${P_EXCLUDE})
            if(header MATCHES "^${excluded}/")
                set(skip TRUE)
            endif()
        endforeach()
        if(NOT skip)
            get_filename_component(folder "${root}/${P_PREFIX}/${header}" DIRECTORY)
            file(MAKE_DIRECTORY "${folder}")
            file(CREATE_LINK "${P_DIR}/${header}" "${root}/${P_PREFIX}/${header}" SYMBOLIC)
        endif()
    endforeach()
    file(MAKE_DIRECTORY "${root}")
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# lum_model_sources(var DIR dir [EXCLUDE subdir...]): the .cpp files of a model library or of
# its tests, its room folders included, its ui/ (another library, or the GUI tests) left out.
function(lum_model_sources var)
    cmake_parse_arguments(S "" "DIR" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE "${S_DIR}" "${S_DIR}/*.cpp")
    set(result)
    foreach(source ${all})
        set(skip FALSE)
        foreach(excluded ${S_EXCLUDE})
            if(source MATCHES "^${excluded}/")
                set(skip TRUE)
            endif()
        endforeach()
        if(NOT skip)
            list(APPEND result "${S_DIR}/${source}")
        endif()
    endforeach()
    set(${var} ${result} PARENT_SCOPE)
endfunction()
