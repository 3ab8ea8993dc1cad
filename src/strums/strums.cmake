# The strum model and files (window-free) and the strum panel (window).
tonevane_core_library(tv_strums
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumOutline.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PickSequenceClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrummerClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumPanelController.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumFileCheck.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequenceStrumPlacement.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumEditorModel.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumEditorController.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumEditorGeometry.cpp
    DEPS tv_guitar tv_base tv_sequence)

tonevane_qt_library(tv_strums_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ui/StrumPanel.h
        ${CMAKE_CURRENT_LIST_DIR}/ui/StrumPanel.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/StrumEditor.h
        ${CMAKE_CURRENT_LIST_DIR}/ui/StrumEditor.cpp
    DEPS tv_strums tv_platform)
