# The window-free application frame: task interface, dispatcher, shared objects, captions, start-up.
tonevane_core_library(tv_frame
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/TaskDispatcher.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Language.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Starter.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HelpIndex.cpp
    DEPS tv_base)

# The frame's own windows: the About box and the help window.
tonevane_qt_library(tv_frame_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ui/AboutForm.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/HelpWindow.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ui/Helper.cpp
    DEPS tv_platform tv_frame tv_base)
if(TARGET tv_frame_ui)
    target_compile_definitions(tv_frame_ui PRIVATE TONEVANE_VERSION="${PROJECT_VERSION}")
endif()
