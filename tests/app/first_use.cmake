# The program started whole and driven by real key presses and clicks.
if(NOT TONEVANE_CORE_ONLY)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    tonevane_test(first_use_test QT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/FirstUseTest.cpp
        DEPS tv_program Qt6::Test)
endif()

# The window on several screens: the 4:3 layout and wider ones, at device ratios 1 and 2.
tonevane_test(wide_screen_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/WideScreenTest.cpp
    DEPS tv_program)
if(NOT TONEVANE_CORE_ONLY)
    foreach(screen 1024x768 1366x768 1920x1080 3840x2160-ratio2)
        set(test wide_screen_test_${screen})
        if(screen STREQUAL 1024x768)
            set(test wide_screen_test)  # the test's own registration runs on a 4:3 screen
        else()
            add_test(NAME ${test} COMMAND wide_screen_test)
        endif()
        set_tests_properties(${test} PROPERTIES
            ENVIRONMENT "TONEVANE_DATA_SOURCE=${PROJECT_BINARY_DIR}/bin;TONEVANE_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/fixtures/screens/${screen}.json"
            TIMEOUT 300)
    endforeach()
endif()
