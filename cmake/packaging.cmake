# A Debian package of the three programs with their desktop entries and icons:
#   cmake --build build/default --target package   (or: cd build/default && cpack)
# gives build/default/marvex_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marvex)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${LEADERS_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${LEADERS_MAKER_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "random military leaders for Hearts of Iron III mods")
set(CPACK_PACKAGE_DESCRIPTION_FILE "${CMAKE_CURRENT_LIST_DIR}/packaging/description.txt")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LEADERS_MAKER_NAME} <${LEADERS_MAKER_EMAIL}>")
# Tools for a game's modders, not games themselves (those would live in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://marvex.invalid/")
# The libraries the programs link come from dpkg-shlibdeps; what Qt loads at run time it
# cannot see: the SVG icon plugin, the font with the Chinese glyphs and Qt's own Chinese
# texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-wqy-microhei, qt6-translations-l10n")

# Debian wants a copyright file and a changelog in the package's documentation folder, and
# a manual page per program; leadergen's comes from its own --help (help2man), with the
# sections no help text holds (exit status, see also) from leadergen.h2m.
set(packaging_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME}")
set(packaging_out "${CMAKE_CURRENT_BINARY_DIR}/packaging")
configure_file(cmake/packaging/copyright.in "${packaging_out}/copyright" @ONLY)
configure_file(cmake/packaging/changelog.in "${packaging_out}/changelog" @ONLY)
set(packaging_compressed
    "${packaging_out}/changelog.gz" "${packaging_out}/marvex.1.gz" "${packaging_out}/kolbrin.1.gz"
    "${packaging_out}/leadergen.1.gz")
find_program(LEADERS_HELP2MAN help2man REQUIRED)
find_program(LEADERS_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${packaging_compressed}
  COMMAND ${LEADERS_HELP2MAN} --no-info --section=1 --version-string=${PROJECT_VERSION}
          "--name=write random Hearts of Iron III leaders as leader definitions"
          --include=${CMAKE_CURRENT_SOURCE_DIR}/cmake/packaging/man/leadergen.h2m
          --output=${packaging_out}/leadergen.1 $<TARGET_FILE:leadergen>
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/cmake/packaging/man/marvex.1
          ${CMAKE_CURRENT_SOURCE_DIR}/cmake/packaging/man/kolbrin.1 ${packaging_out}
  # Most compression and no name or time in the header, as Debian wants them.
  COMMAND ${LEADERS_GZIP} -9nkf ${packaging_out}/changelog ${packaging_out}/marvex.1
          ${packaging_out}/kolbrin.1 ${packaging_out}/leadergen.1
  DEPENDS leadergen cmake/packaging/man/marvex.1 cmake/packaging/man/kolbrin.1
          cmake/packaging/man/leadergen.h2m
          ${packaging_out}/changelog
  COMMENT "Manual pages and changelog for the Debian package")
add_custom_target(package_documents ALL DEPENDS ${packaging_compressed})
install(FILES "${packaging_out}/copyright" "${packaging_out}/changelog.gz"
        DESTINATION "${packaging_doc_dir}")
install(FILES "${packaging_out}/marvex.1.gz" "${packaging_out}/kolbrin.1.gz"
              "${packaging_out}/leadergen.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

include(CPack)
