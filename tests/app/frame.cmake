tonevane_test(tv_app_frame_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameTest.cpp
    DEPS tv_app_frame tv_app_core)
