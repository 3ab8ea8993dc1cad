# The chord tasks: window-free logic and their windows.
tonevane_core_library(tv_tasks
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ChordDiagram.cpp
        ${CMAKE_CURRENT_LIST_DIR}/OutlineListClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/AnonChordsModel.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordTaskEnv.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordStoring.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DesignChordClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/UnknownChordClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardChordClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StoredChordClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordTaskSet.cpp
    DEPS tv_guitar tv_guidance tv_sequence tv_music tv_frame tv_base)

tonevane_qt_library(tv_tasks_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ui/ChordGraphics.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/ChordPicture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/ChordStripWidget.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/StandardChordPanel.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/AnonChords.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/ChordSelector.cpp
    DEPS tv_tasks tv_platform)
