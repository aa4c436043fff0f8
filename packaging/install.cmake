# Installing the game (cmake --install, DESTDIR honoured) and packing it as a
# Debian package (cpack -G DEB, through scripts/package.sh).
#
# Layout, by GNUInstallDirs:
#   bin/                         the four programs
#   share/tolvane/               the data folder (Json/, Sprites/, Audio/, CREDITS.md);
#                                the programs find it from their own location
#   share/applications/          tolvane.desktop
#   share/metainfo/              org.tolvane.Tolvane.metainfo.xml
#   share/icons/hicolor/         the icon at every size and as SVG
#   share/man/man6, man1         the game's and the tools' manual pages (help2man)
#   share/doc/tolvane/           copyright, changelog
# The Debian package puts the programs in games/ instead, as Debian does for games
# (scripts/package.sh sets CMAKE_INSTALL_BINDIR); the data is found all the same.
# Included at the end of the top-level CMakeLists.txt, once every program exists.

include(GNUInstallDirs)
set(TOLVANE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tolvane)

set(TOLVANE_PROGRAMS tolvane tolvane-sim tolvane-save tolvane-data)
install(TARGETS ${TOLVANE_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/Json ${CMAKE_SOURCE_DIR}/data/Sprites ${CMAKE_SOURCE_DIR}/data/Audio
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvane)
install(FILES ${CMAKE_SOURCE_DIR}/data/CREDITS.md DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvane)

set(pkg ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${pkg}/tolvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${pkg}/org.tolvane.Tolvane.metainfo.xml ${CMAKE_BINARY_DIR}/packaging/org.tolvane.Tolvane.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.tolvane.Tolvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
file(GLOB icon_sizes LIST_DIRECTORIES true ${pkg}/icons/*x*)
foreach(dir ${icon_sizes})
  get_filename_component(size ${dir} NAME)
  install(FILES ${dir}/tolvane.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
install(FILES ${pkg}/icons/tolvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages: made from each program's own --help and --version by help2man,
# so they never say other than the programs do.
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP)
  set(man_pages "")
  foreach(prog ${TOLVANE_PROGRAMS})
    if(prog STREQUAL "tolvane")
      set(section 6)
      set(what "a portrait auto-battle role-playing game")
    else()
      set(section 1)
      if(prog STREQUAL "tolvane-sim")
        set(what "play Tolvane's walks headless, for balance figures")
      elseif(prog STREQUAL "tolvane-save")
        set(what "list, check, export, import and restore Tolvane's save")
      else()
        set(what "check a Tolvane data folder")
      endif()
    endif()
    set(page ${CMAKE_BINARY_DIR}/man/${prog}.${section})
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env TOLVANE_NO_DIALOGS=1 ${HELP2MAN} --no-info --no-discard-stderr
              --section=${section} --name=${what} --output=${page} $<TARGET_FILE:${prog}>
      COMMAND ${GZIP} -9nf ${page}
      DEPENDS ${prog}
      COMMENT "Manual page of ${prog}"
      VERBATIM)
    list(APPEND man_pages ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${man_pages})
else()
  message(STATUS "help2man or gzip not found: no manual pages (scripts/setup.sh installs help2man)")
endif()

# What Debian asks of every package: the licence in its own format, a changelog.
install(FILES ${pkg}/debian/copyright DESTINATION ${TOLVANE_DOCDIR})
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${GZIP} -9nc ${pkg}/debian/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${pkg}/debian/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${TOLVANE_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tolvane developers <developers@tolvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait auto-battle role-playing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Name a character, pick a road and a distance, and watch automatic fights\nkilometre by kilometre, with a boss every tenth: guns with magazines and\nreloads, elemental damage and armour tiers. Between walks, level careers and\nskills, equip, sell and merge items, do daily and weekly quests and buy in a\ndaily shop. Every text in seven languages; every change saved at once.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tolvane.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are read from the system at run time, never bundled; libcurl is
# opened on the first time request and SDL_mixer when sound starts (dlopen),
# so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk, libcurl4, libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
