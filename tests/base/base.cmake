# The base services: profile files, texts, screen scale, the dialog service, the program folder.
tonevane_test(base_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AsciiTextTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PrivateProfileTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StringTableTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScreenScaleTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DialogsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ProgramFolderTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/LineTextTest.cpp
    DEPS tv_base)
