# The base services below every other library: profile files, program folder, texts,
# screen scale arithmetic, the dialog service interface and the error box.
tonevane_core_library(tv_base
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AsciiText.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PrivateProfile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/RegularFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ProgramFolder.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StringTable.cpp
        ${CMAKE_CURRENT_LIST_DIR}/TrimAtNull.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScreenScale.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Dialogs.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScriptedDialogs.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ErrorClass.cpp
        ${CMAKE_CURRENT_LIST_DIR}/LineText.cpp
)
