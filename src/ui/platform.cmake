# The platform layer every window uses: drawing surface, picture box widget, Qt dialogs, screen
# scaling of controls.
tonevane_qt_library(tv_platform
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/Surface.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SurfaceWidget.cpp
        ${CMAKE_CURRENT_LIST_DIR}/QtDialogs.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScreenScaling.cpp
    DEPS tv_app_core Qt6::PrintSupport)
