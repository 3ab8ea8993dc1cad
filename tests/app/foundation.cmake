# The window-free services of the application frame.
tonevane_test(foundation_app_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/foundation/AsciiTextTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/foundation/PrivateProfileTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/foundation/StringTableTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/foundation/ScreenScaleTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/foundation/DialogsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/foundation/ProgramFolderTest.cpp
    DEPS tv_app_core)
