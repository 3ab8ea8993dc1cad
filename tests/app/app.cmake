# The main window alone, and the whole program offscreen.
tonevane_test(main_window_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
    DEPS tv_main_window tv_music tv_sequence tv_frame tv_base)

tonevane_test(program_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramTest.cpp
    DEPS tv_program)

tonevane_test(startup_files_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartUpMissingFilesTest.cpp
    DEPS tv_program)

tonevane_test(unwired_commands_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/UnwiredCommandsTest.cpp
    DEPS tv_program)

tonevane_test(guitar_dialog_and_tour_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/GuitarDialogAndTourTest.cpp
    DEPS tv_program)

tonevane_test(chordfile_program_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChordFileProgramTest.cpp
    DEPS tv_program)
if(TARGET chordfile_program_test)
    target_compile_definitions(chordfile_program_test PRIVATE
        TONEVANE_EMPTY_CHORD_FILE="${PROJECT_SOURCE_DIR}/fuzz/corpus/chordfile/empty.tvn")
endif()
