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

# The Qt and GoogleTest headers nearly every file of a target includes, compiled once a target
# instead of once a file. Headers of our own never go in, so a missing include of ours still
# fails to compile.
set(LUM_QT_PRECOMPILED_HEADERS
    <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFont> <QFormLayout>
    <QGridLayout> <QGroupBox> <QImage> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QObject>
    <QPainter> <QPushButton> <QRadioButton> <QSignalBlocker> <QString> <QTableWidget> <QTimer>
    <QWidget>
    <algorithm> <functional> <memory> <optional> <string> <string_view> <vector>)
set(LUM_TEST_PRECOMPILED_HEADERS <gtest/gtest.h> <string> <vector>)
# The standard headers most model files include; a model library precompiles these only.
set(LUM_MODEL_PRECOMPILED_HEADERS
    <algorithm> <cstdint> <cstring> <functional> <map> <memory> <optional> <string> <string_view> <vector>)

# lum_precompile(target header...): with LUM_PRECOMPILED_HEADERS, precompiles the headers for
# the target, unless it has so few sources that compiling them costs more than it saves.
function(lum_precompile target)
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources count)
    if(LUM_PRECOMPILED_HEADERS AND count GREATER 3)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Qt's own headers use old-style casts: keep them out of our warnings.
function(lum_use_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    target_compile_options(${target} PRIVATE -Wno-old-style-cast)
    lum_precompile(${target} ${LUM_QT_PRECOMPILED_HEADERS})
endfunction()

# lum_add_test(NAME name SOURCES ... LIBRARIES ... [GUI])
# Model tests link model libraries only; GUI tests run under the offscreen platform.
# A configuration can leave out the model tests (LUM_MODEL_TESTS) or the GUI tests
# (LUM_GUI_TESTS): the program is then still there, with its settings, but not built or run.
function(lum_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE lum_common_cfg lum_test_support ${T_LIBRARIES})
    target_compile_options(${T_NAME} PRIVATE ${LUM_TEST_COMPILE_OPTIONS})
    if(T_GUI)
        lum_use_qt(${T_NAME})
        target_link_libraries(${T_NAME} PRIVATE lum_gui_test_main)
        set(wanted ${LUM_GUI_TESTS})
    else()
        target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
        set(wanted ${LUM_MODEL_TESTS})
    endif()
    lum_precompile(${T_NAME} ${LUM_TEST_PRECOMPILED_HEADERS})
    if(T_GUI)
        lum_precompile(${T_NAME} <QTest>)
    endif()
    # Under the sanitizers every test program stops at its first fault, leaks included, however
    # it is started.
    if(LUM_SANITIZE)
        target_sources(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/SanitizerDefaults.cpp)
    endif()
    if(NOT wanted)
        set_target_properties(${T_NAME} PROPERTIES EXCLUDE_FROM_ALL TRUE)
        return()
    endif()
    # A parameterised case is named by its suite's name generator, never by a printout of
    # its parameter (which for a plain struct is its raw bytes, different in every build).
    # The label lets a run pick the GUI tests or the model tests (ctest -L gui, -L model).
    if(T_GUI)
        set(label gui)
    else()
        set(label model)
    endif()
    # Under the sanitizers starting a process costs more than most model tests take, so a run
    # can start each program a few times, each time for one share of its tests (googletest's
    # sharding); the names of the tests are then checked from the programs' own listings.
    if(LUM_MODEL_TESTS_BY_SHARE AND NOT T_GUI)
        set(shares 4)
        math(EXPR last "${shares} - 1")
        foreach(share RANGE ${last})
            add_test(NAME ${T_NAME}/share${share}of${shares} COMMAND ${T_NAME})
            set_tests_properties(${T_NAME}/share${share}of${shares} PROPERTIES
                TIMEOUT 300
                LABELS ${label}
                ENVIRONMENT "GTEST_TOTAL_SHARDS=${shares};GTEST_SHARD_INDEX=${share};QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8")
        endforeach()
        set_property(GLOBAL APPEND PROPERTY LUM_SHARED_TEST_PROGRAMS ${T_NAME})
        return()
    endif()
    gtest_discover_tests(${T_NAME}
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            TIMEOUT 300
            LABELS ${label}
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

# lum_targets_under(var folder [SKIP subfolder...]): every target built by default that the
# folder and the folders below it define, less those below the SKIPped subfolders.
function(lum_targets_under var folder)
    cmake_parse_arguments(U "" "" "SKIP" ${ARGN})
    set(result "")
    set(queue "${folder}")
    while(queue)
        list(POP_FRONT queue dir)
        get_directory_property(targets DIRECTORY "${dir}" BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
            if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT excluded)
                list(APPEND result ${target})
            endif()
        endforeach()
        get_directory_property(subfolders DIRECTORY "${dir}" SUBDIRECTORIES)
        foreach(sub ${subfolders})
            cmake_path(RELATIVE_PATH sub BASE_DIRECTORY "${folder}" OUTPUT_VARIABLE relative)
            if(NOT relative IN_LIST U_SKIP)
                list(APPEND queue "${sub}")
            endif()
        endforeach()
    endwhile()
    set(${var} ${result} PARENT_SCOPE)
endfunction()

# Two targets for ./test, made once every folder is read:
# - lum_shipping: what the program's build makes (the link check included), none of the tests
#   or benchmarks, so that building it first shows that nothing of theirs stands in for a
#   missing dependency of the program;
# - lum_tests: every test program this configuration builds (tests/ and whatever folders it
#   gains) with what they need, and nothing else of the tree.
function(lum_add_group_targets)
    lum_targets_under(shipping "${CMAKE_SOURCE_DIR}" SKIP tests bench)
    add_custom_target(lum_shipping)
    if(shipping)
        add_dependencies(lum_shipping ${shipping})
    endif()
    if(LUM_BUILD_TESTS)
        lum_targets_under(tests "${CMAKE_SOURCE_DIR}/tests")
        add_custom_target(lum_tests)
        foreach(target ${tests})
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "EXECUTABLE")
                add_dependencies(lum_tests ${target})
            endif()
        endforeach()
    endif()
endfunction()
