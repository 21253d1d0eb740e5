# The programs and Corvu_R are installed side by side in a folder of their own; only the workbench gets a
# link on the search path. Nothing but the desktop entry depends on the prefix.

set(ORVIK_INSTALL_DIR lib/orvik)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/install)
file(CREATE_LINK ../${ORVIK_INSTALL_DIR}/Mirel ${PROJECT_BINARY_DIR}/install/Mirel SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/install/Mirel DESTINATION bin)

# "cmake --install --prefix" names the prefix only then.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file([[${PROJECT_SOURCE_DIR}/mirel/res/orvik.desktop.in]]
        [[${PROJECT_BINARY_DIR}/install/orvik.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/install/orvik.desktop DESTINATION share/applications)
install(FILES mirel/res/pictures/orvik.svg DESTINATION share/icons/hicolor/scalable/apps)

install(DIRECTORY examples DESTINATION share/orvik USE_SOURCE_PERMISSIONS)
install(DIRECTORY docs/ DESTINATION share/doc/orvik)
