tonevane_test(strums_model_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumModelTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StrumPanelControllerTest.cpp
    DEPS tv_strums)
