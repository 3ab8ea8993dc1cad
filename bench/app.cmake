# Start-up time of the program; run by hand under a display: build/bin/startup [runs]
if(TARGET tv_program)
    add_executable(startup ${CMAKE_CURRENT_LIST_DIR}/startup.cpp)
    target_link_libraries(startup PRIVATE tv_program)
    add_dependencies(startup program_data)
endif()
