tonevane_test(command_line_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandLineTest.cpp
    DEPS tv_command_line tv_base)
target_compile_definitions(command_line_test PRIVATE TONEVANE_TEST_VERSION="${PROJECT_VERSION}")
