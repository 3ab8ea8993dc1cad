# The chord tasks: window-free logic through recording windows.
tonevane_test(tasks_logic_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ChordDiagramTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordTasksTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardChordsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequencerTaskTest.cpp
    DEPS tv_tasks)

tonevane_test(tasks_windows_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/TaskWindowsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequencerGridWidgetTest.cpp
    DEPS tv_tasks_ui
    QT)
