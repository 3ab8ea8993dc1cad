# The tutorial box and the control tips (window-free).
tonevane_core_library(tv_guidance
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ExpertClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ControlTips.cpp
    DEPS tv_frame tv_base)
