# Printing and the screen copy: the page arithmetic and layouts without windows, and the drawing,
# PDF and clipboard offscreen.
tonevane_test(output_layout_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/OutputLayoutTest.cpp
    DEPS tv_output)

tonevane_test(output_pdf_test QT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/OutputPdfTest.cpp
    DEPS tv_output_ui tv_tasks_ui)
