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
    gtest_discover_tests(${T_NAME}
        DISCOVERY_TIMEOUT 60
        PROPERTIES
            TIMEOUT 300
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8")
endfunction()
