# The programs and Corvu_R are installed side by side in a folder of their own; only the workbench gets a
# link on the search path. Nothing but the desktop entry depends on the prefix.

set(ORVIK_INSTALL_DIR lib/orvik)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ../${ORVIK_INSTALL_DIR}/Mirel ${PROJECT_BINARY_DIR}/install/Mirel SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/Mirel DESTINATION bin)

# "cmake --install --prefix" names the prefix only then. The entry is written straight into the prefix, not
# into the build folder, so that installs into two prefixes at once each name their own.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(entry \"\$ENV{DESTDIR}\${prefix}/share/applications/orvik.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file([[${PROJECT_SOURCE_DIR}/mirel/res/orvik.desktop.in]] \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")")
install(FILES mirel/res/pictures/orvik.svg DESTINATION share/icons/hicolor/scalable/apps)

install(DIRECTORY examples DESTINATION share/orvik USE_SOURCE_PERMISSIONS)
install(DIRECTORY docs/ DESTINATION share/doc/orvik)
