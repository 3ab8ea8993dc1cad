# Strum timing of the player; run by hand: build/bin/strum_timing [seconds per run]
if(TARGET tv_sound_ui)
    add_executable(strum_timing ${CMAKE_CURRENT_LIST_DIR}/strum_timing.cpp)
    target_link_libraries(strum_timing PRIVATE tv_sound_ui tv_sound_backends tv_sound)
endif()
