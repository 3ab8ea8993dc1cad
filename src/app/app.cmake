# The windows of the application frame (About box, help window), the running program and the
# tonevane executable.
tonevane_qt_library(tv_app_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/AboutForm.cpp
        ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp
        ${CMAKE_CURRENT_LIST_DIR}/Helper.cpp
    DEPS tv_ui tv_app_frame tv_app_core)
if(TARGET tv_app_ui)
    target_compile_definitions(tv_app_ui PRIVATE TONEVANE_VERSION="${PROJECT_VERSION}")
endif()

tonevane_qt_library(tv_program
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/Program.cpp
    DEPS tv_app_ui tv_ui tv_guitar_tuning_app tv_guitar_ui tv_tasks_ui tv_tasks tv_strums_app tv_strums_ui tv_sound_ui tv_sound tv_sound_backends tv_strums
         tv_guidance tv_sequence tv_music tv_platform tv_app_frame tv_app_core)

if(NOT TONEVANE_CORE_ONLY)
    add_executable(tonevane ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
    target_link_libraries(tonevane PRIVATE tv_launch)
    add_dependencies(tonevane program_data)
endif()
