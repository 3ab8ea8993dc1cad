# Saves killed with SIGKILL at random moments; a few seconds, so a test of its own runs beside
# the others.
tonevane_test(strums_save_kill_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumSaveKillTest.cpp
    DEPS tv_strums)
