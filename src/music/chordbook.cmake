# The chord book reader, the chord shape and the rules every shipped shape keeps (window-free).
tonevane_core_library(tv_chordbook
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ChordBook.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordBookRules.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordShape.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ChordTypeLine.cpp
    DEPS tv_base)
