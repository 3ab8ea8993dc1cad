# Printing and the screen copy: the window-free page arithmetic and layouts, and their drawing.
tonevane_core_library(tv_output
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/OutputPage.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PageFit.cpp
        ${CMAKE_CURRENT_LIST_DIR}/FretboardOutput.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SequenceOutput.cpp
    DEPS tv_tasks tv_guitar tv_sequence tv_music tv_base)

tonevane_qt_library(tv_output_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ui/OutputPainter.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/PrintClass.cpp
    DEPS tv_output tv_platform Qt6::PrintSupport)
