# Korvo installed like a Debian program: the programs in bin/, the supplied
# files and the samples in share/korvo, a manual page per program, the
# desktop entry and its icon, and the package's documents; `make deb` packs
# the same into a Debian package with CPack.
include(GNUInstallDirs)

# The supplied files, by name (the build tree's data directory holds the
# build's own files besides them).
install(FILES ${korvo_supplied_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvo)

# The samples as a first workspace takes them: the world sample with its
# generated settings and Norvania's maps beside it (as `make run` lays it
# out), and the small Norvania sample with its own settings.
file(GLOB korvo_world_files ${CMAKE_SOURCE_DIR}/samples/world/*)
list(FILTER korvo_world_files EXCLUDE REGEX "/settings\\.txt$")
file(GLOB korvo_norvania_maps ${CMAKE_SOURCE_DIR}/data/sample/*.MA?)
install(FILES ${korvo_world_files} ${korvo_norvania_maps} ${KORVO_DATA_DIR}/world/korvobin.win
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvo/samples/world)
file(GLOB korvo_norvania_files ${CMAKE_SOURCE_DIR}/data/sample/*)
list(FILTER korvo_norvania_files EXCLUDE REGEX "/settings\\.txt$")
install(FILES ${korvo_norvania_files} ${KORVO_DATA_DIR}/sample/korvobin.win
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvo/samples/norvania)

# Manual pages, written by hand in docs/man, compressed as Debian keeps them
# (gzip -9n: no name or time stamp, so the same page packs the same).
set(korvo_man_dir ${CMAKE_BINARY_DIR}/man)
set(korvo_man_pages)
foreach(program korvo korvo-import korvo-pic2png korvo-plot)
  set(page ${korvo_man_dir}/${program}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${korvo_man_dir}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/docs/man/${program}.1 ${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/${program}.1
    COMMENT "Manual page ${program}.1"
    VERBATIM)
  list(APPEND korvo_man_pages ${page})
endforeach()

# The icon: the big K of the title screen on its blue, cut from the screen
# as korvo shows it (a headless run in a copy of the small sample's
# workspace that dumps the title).
set(korvo_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(korvo_icon_sizes 48 96)
set(korvo_icons)
set(korvo_icon_arguments)
foreach(size ${korvo_icon_sizes})
  list(APPEND korvo_icons ${korvo_icon_dir}/korvo-${size}.png)
  list(APPEND korvo_icon_arguments ${korvo_icon_dir}/korvo-${size}.png ${size})
endforeach()
add_custom_command(OUTPUT ${korvo_icons}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${korvo_icon_dir}/title-run
  COMMAND ${CMAKE_COMMAND} -E make_directory ${korvo_icon_dir}/title-run
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/sample/Korvo.key ${CMAKE_SOURCE_DIR}/data/sample/Korvo.ran
          ${CMAKE_SOURCE_DIR}/data/sample/Korvo.txt ${KORVO_DATA_DIR}/sample/korvobin.win ${korvo_icon_dir}/title-run
  COMMAND korvo --headless --keys ${CMAKE_SOURCE_DIR}/data/desktop/title.keys --dir ${korvo_icon_dir}/title-run
          --data ${KORVO_DATA_DIR} --dump-dir ${korvo_icon_dir}/title-run --dump-png
  # The K: 80 x 80 pixels from (88, 48) of the 640 x 400 screen, 8 pixels of blue round it.
  COMMAND korvo_icontool ${korvo_icon_dir}/title-run/title.png 80 40 96 ${korvo_icon_arguments}
  DEPENDS korvo korvo_data korvo_icontool ${CMAKE_SOURCE_DIR}/data/desktop/title.keys
  COMMENT "Desktop icon from the title screen"
  VERBATIM)
add_custom_target(korvo_install_files ALL DEPENDS ${korvo_man_pages} ${korvo_icons})

install(FILES ${korvo_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/korvo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${korvo_icon_sizes})
  install(FILES ${korvo_icon_dir}/korvo-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME korvo.png)
endforeach()

# The package's documents: what it holds and under which terms, and its changelog.
set(korvo_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${korvo_changelog}
  COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_CURRENT_LIST_DIR}/changelog ${korvo_changelog}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  VERBATIM)
add_custom_target(korvo_package_documents ALL DEPENDS ${korvo_changelog})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${korvo_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- the Debian package (make deb) -----------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven thematic maps with hatch shading and pen plots")
# The summary is the description's first line; the rest follows it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Korvo loads a boundary map of regions and one numeric variable per region,\n"
    "computes statistics and class ranges, shades the regions with hatch patterns\n"
    "or dots, labels and zooms them, and plots the map with title and legend in\n"
    "HP-GL for a pen plotter. It comes with korvo-import (vector layers through\n"
    "GDAL into map files), korvo-pic2png (saved screens as PNG images) and\n"
    "korvo-plot (plot files as SVG, PDF and PNG).")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(KORVO_MAINTAINER "Korvo developers <maintainers@korvo.example.org>" CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${KORVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries' packages (SDL2, libpng, GDAL, Cairo, ...) as dpkg-shlibdeps
# finds them in the programs and the window module; the console fonts, which
# korvo and korvo-plot read as files, by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "console-data, console-setup-linux")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
