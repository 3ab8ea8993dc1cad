# Installing Tonevane as a desktop program, into any prefix and without root:
#   PREFIX/bin                  tonevane and tonevane-data
#   PREFIX/share/tonevane       the program folder: data files, help, lessons, the drawn guitar
#   PREFIX/share/applications   the menu entry, which opens chord files given to it
#   PREFIX/share/mime/packages  the chord-file type (*.tvn)
#   PREFIX/share/icons/hicolor  the icon
#   PREFIX/share/metainfo       the description software centres show
# and the Debian package of all that (make package).
include(GNUInstallDirs)

# The desktop entry's name; the running program names it too, so the desktop can tell which
# entry (and icon) a window belongs to.
set(TONEVANE_DESKTOP_ID org.tonevane.Tonevane)

if(TONEVANE_CORE_ONLY)
    return()
endif()

set(program_folder ${CMAKE_INSTALL_DATADIR}/tonevane)
install(TARGETS tonevane tonevane-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${program_folder})
get_property(generated_data GLOBAL PROPERTY TONEVANE_GENERATED_DATA)
install(FILES ${generated_data} DESTINATION ${program_folder})

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging}/${TONEVANE_DESKTOP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/tonevane-mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tonevane.xml)
install(FILES ${packaging}/${TONEVANE_DESKTOP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

target_compile_definitions(tv_launch PRIVATE TONEVANE_DESKTOP_ID="${TONEVANE_DESKTOP_ID}")

# The Debian package. Its library dependencies are read off the executables by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonevane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guitar-chord workbench and tutor")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
A computer guitar with clickable note markers, a chord book, a chord designer,
an unknown-chord namer, stored chords as chord diagrams, a sequencer that strums
stored chords through MIDI, a tuner, a capo, strum patterns and help.")
set(CPACK_PACKAGE_CONTACT "The Tonevane developers <tonevane@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The larger SoundFont sounds better than the one libfluidsynth brings along; the Wayland
# plugin lets Qt draw on a Wayland desktop without going through X.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fluid-soundfont-gm, qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
