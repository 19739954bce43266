# `cmake --install build --prefix DIR` gives a game that runs from DIR/bin, with a desktop entry and an icon.
include(GNUInstallDirs)

set(icon ${PROJECT_BINARY_DIR}/harborlight.png)
add_custom_command(OUTPUT ${icon} COMMAND gallery icon ${icon} DEPENDS gallery COMMENT "Painting the icon")
add_custom_target(icon ALL DEPENDS ${icon})

install(TARGETS harborlight RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/harborlight.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps)

# The pages the game shows in the browser: beside the program in a build, in its data once installed.
file(COPY ${PROJECT_SOURCE_DIR}/data/pages DESTINATION ${PROJECT_BINARY_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/pages DESTINATION ${CMAKE_INSTALL_DATADIR}/harborlight)
