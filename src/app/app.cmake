# The running program, which joins every piece, and the tonevane executable.
tonevane_qt_library(tv_program
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/Program.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DemoTour.cpp
        ${CMAKE_CURRENT_LIST_DIR}/AppTunerHost.cpp
        ${CMAKE_CURRENT_LIST_DIR}/AppStrumHost.cpp
        ${CMAKE_CURRENT_LIST_DIR}/AppStrumSound.cpp
        ${CMAKE_CURRENT_LIST_DIR}/AppChordFile.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ProgramOutput.cpp
        ${CMAKE_CURRENT_LIST_DIR}/AppStrumEditor.cpp
    DEPS tv_output_ui tv_output tv_chordfile tv_frame_ui tv_main_window tv_guitar_tuning_ui tv_guitar_tuning tv_guitar_ui tv_tasks_ui tv_tasks
         tv_strums_ui tv_sound_ui tv_sound tv_sound_backends tv_strums tv_guidance_ui tv_guidance tv_sequence tv_music
         tv_platform tv_frame tv_base)

if(NOT TONEVANE_CORE_ONLY)
    add_executable(tonevane ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
    target_link_libraries(tonevane PRIVATE tv_launch)
    add_dependencies(tonevane program_data)
endif()
