# The tutorial box, the control tips and the demonstration tour (window-free).
tonevane_core_library(tv_guidance
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ExpertClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ControlTips.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardDemoClass.cpp
    DEPS tv_frame tv_base)

# The tour's marker over the main window.
tonevane_qt_library(tv_guidance_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ui/DemoMarker.cpp
    DEPS tv_guidance)
