# The time of one FindChord; run by hand: build/bin/find_chord
add_executable(find_chord ${CMAKE_CURRENT_LIST_DIR}/find_chord.cpp)
target_link_libraries(find_chord PRIVATE tv_music)
add_dependencies(find_chord program_data)
