# Helpers every folder's CMakeLists uses.
#
# tonevane_core_library(NAME SOURCES... [DEPS libs...])
#   A library that must build without any window: standard C++ only (the layering test checks it).
# tonevane_qt_library(NAME SOURCES... [DEPS libs...])
#   A window half; skipped in the core-only build.
# tonevane_test(NAME SOURCES... [DEPS libs...] [QT])
#   A GoogleTest executable registered with CTest. QT tests run offscreen.

function(tonevane_core_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

function(tonevane_qt_library name)
    if(TONEVANE_CORE_ONLY)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Widgets Qt6::Gui Qt6::Core)
endfunction()

function(tonevane_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
    if(ARG_QT AND TONEVANE_CORE_ONLY)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    if(ARG_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_link_libraries(${name} PRIVATE ${ARG_DEPS} tv_test_qt GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_DEPS} tv_test_support GTest::gtest_main)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set(env "TONEVANE_DATA_SOURCE=${PROJECT_BINARY_DIR}/bin"
            "TONEVANE_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
    if(ARG_QT)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    add_dependencies(${name} program_data)
endfunction()

# tonevane_pieces()
#   Includes every .cmake file of the calling folder, in name order: each piece of a folder
#   declares its libraries or tests in a file of its own. A macro, so the pieces run in the
#   folder's own scope.
macro(tonevane_pieces)
    file(GLOB tonevane_folder_pieces ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
    list(SORT tonevane_folder_pieces)
    foreach(tonevane_piece IN LISTS tonevane_folder_pieces)
        include(${tonevane_piece})
    endforeach()
endmacro()
