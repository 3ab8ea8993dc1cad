# Tests of the computer guitar: layout arithmetic, the fretboard model, the guitar files, and the
# fretboard window offscreen.
tonevane_test(guitar_layout_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/GuitarLayoutTest.cpp
    DEPS tv_guitar)

tonevane_test(guitar_model_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/FretboardModelTest.cpp
    DEPS tv_guitar)

# The shipped guitar is drawn at build time with Qt, so a build without Qt has none to check.
if(TARGET guitar_pictures)
    tonevane_test(guitar_files_test
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/GuitarFilesTest.cpp
        DEPS tv_guitar)
    target_compile_definitions(guitar_files_test
        PRIVATE TONEVANE_DATA_TOOL="$<TARGET_FILE:tonevane-data>")
    add_dependencies(guitar_files_test tonevane-data)
endif()

tonevane_test(guitar_window_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/GuitarWindowTest.cpp
    DEPS tv_guitar_ui
    QT)

tonevane_test(backdrop_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/BackdropTest.cpp
    DEPS tv_guitar_ui
    QT)
