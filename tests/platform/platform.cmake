# The platform layer: drawing surface, picture box, dialogs, screen scaling.
tonevane_test(platform_test QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/SurfaceTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PlatformTest.cpp
    DEPS tv_platform)
