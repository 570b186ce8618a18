# `cmake --install build --prefix P` lays the game out as desktops expect: the program in P/bin,
# its assets in P/share/overcoat, a launcher entry and its icon under P/share.

set(OVERCOAT_DESKTOP_FILES ${PROJECT_SOURCE_DIR}/assets/desktop)

install(TARGETS overcoat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${OVERCOAT_INSTALLED_ASSETS} PATTERN desktop EXCLUDE)
install(FILES ${OVERCOAT_DESKTOP_FILES}/overcoat.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon: the drawing itself, and pictures of it at the usual sizes, drawn at build time.
set(icon ${OVERCOAT_DESKTOP_FILES}/overcoat.svg)
set(icon_folder ${PROJECT_BINARY_DIR}/icons)
set(icon_sizes 32 48 64 128 256)
set(icon_pictures ${icon_sizes})
list(TRANSFORM icon_pictures REPLACE "(.+)" "${icon_folder}/\\1x\\1/apps/overcoat.png")
add_custom_command(OUTPUT ${icon_pictures}
                   COMMAND desktop_icons ${icon} ${icon_folder} ${icon_sizes}
                   DEPENDS desktop_icons ${icon})
add_custom_target(icon_pictures ALL DEPENDS ${icon_pictures})
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
