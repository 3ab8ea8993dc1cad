# The window-free application frame: task interface, dispatcher, shared objects, captions, start-up.
tonevane_core_library(tv_app_frame
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/TaskDispatcher.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Language.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Starter.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HelpIndex.cpp
    DEPS tv_app_core)
