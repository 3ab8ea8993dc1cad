tonevane_test(strums_model_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumModelTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumPanelControllerTest.cpp
    DEPS tv_strums)

tonevane_test(strums_panel_test QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumPanelWidgetTest.cpp
    DEPS tv_strums_ui)

tonevane_test(strums_playback_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumPlaybackTest.cpp
    DEPS tv_strums tv_sound)

tonevane_test(strums_wiring_test QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumWiringTest.cpp
    DEPS tv_program)

tonevane_test(strums_editor_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumEditorTest.cpp
    DEPS tv_strums)

tonevane_test(strums_editor_window_test QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumEditorWidgetTest.cpp
    DEPS tv_strums_ui)
