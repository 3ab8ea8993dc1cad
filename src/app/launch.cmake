# The command line: read without any window (tv_command_line), and carried out around the
# start-up sequence (tv_launch).
tonevane_core_library(tv_command_line
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandLine.cpp
    DEPS tv_base)
target_compile_definitions(tv_command_line PRIVATE TONEVANE_VERSION="${PROJECT_VERSION}")

tonevane_qt_library(tv_launch
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/Launch.cpp
    DEPS tv_program tv_main_window tv_command_line tv_base)
