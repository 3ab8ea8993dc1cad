# The platform layer: drawing surface, picture box, dialogs, screen scaling.
tonevane_test(foundation_platform_test QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/foundation/SurfaceTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/foundation/PlatformTest.cpp
    DEPS tv_platform)
