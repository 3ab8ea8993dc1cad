# Reads of a profile file through the parsed-file cache; run by hand: build/bin/profile_reads
add_executable(profile_reads ${CMAKE_CURRENT_LIST_DIR}/profile_reads.cpp)
target_link_libraries(profile_reads PRIVATE tv_base)
