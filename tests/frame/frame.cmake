tonevane_test(frame_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameTest.cpp
    DEPS tv_frame tv_base)

# The shipped help topics, read through the help index the help window uses.
tonevane_test(help_topics_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/HelpTopicsTest.cpp
    DEPS tv_frame)
target_compile_definitions(help_topics_test PRIVATE
    TONEVANE_HELP_SOURCE="${PROJECT_SOURCE_DIR}/data/help")

tonevane_test(helper_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/HelperTest.cpp
    DEPS tv_frame_ui tv_frame tv_base)
