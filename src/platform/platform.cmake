# The drawing platform every window uses: surfaces, the Qt dialog service, screen measuring and the
# three-dimensional panels and ribbon buttons.
tonevane_qt_library(tv_platform
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/Surface.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SurfaceWidget.cpp
        ${CMAKE_CURRENT_LIST_DIR}/QtDialogs.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScreenScaling.cpp
        ${CMAKE_CURRENT_LIST_DIR}/RibbonButton.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Panel3D.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Artwork.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DialogLayout.cpp
    DEPS tv_base Qt6::PrintSupport)
