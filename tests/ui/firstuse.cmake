# The program started whole and driven by real key presses and clicks.
if(NOT TONEVANE_CORE_ONLY)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    tonevane_test(tv_ui_first_use_test QT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/FirstUseTest.cpp
        DEPS tv_program Qt6::Test)
endif()
