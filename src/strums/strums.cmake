# The strum model and files (window-free) and the strum panel (window).
tonevane_core_library(tv_strums
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumOutline.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PickSequenceClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrummerClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumPanelController.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumFileCheck.cpp
    DEPS tv_app_core)
