tonevane_test(strums_damaged_file_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/StrumDamagedFileTest.cpp
    DEPS tv_strums)
