tonevane_test(tv_guidance_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GuidanceTest.cpp
    DEPS tv_guidance tv_base)

tonevane_test(demo_tour_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DemoTourTest.cpp
    DEPS tv_guidance)
