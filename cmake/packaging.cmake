# Two Debian packages from one build:
#   leadergen  the command-line generator alone (nothing but the C and C++ libraries), for
#              command-line users and build servers
#   marvex     the two windows, their desktop entries, icons and AppStream metadata; it
#              depends on leadergen
#   cmake --build build/default --target package   (or: cd build/default && cpack)
# gives build/default/leadergen_<version>_<arch>.deb and marvex_<version>_<arch>.deb.
# help2man comes with scripts/install-deps.sh run (./run.sh), so cmake --install has manual
# pages to install.
find_program(LEADERS_HELP2MAN help2man)
if(NOT LEADERS_HELP2MAN)
  set(no_help2man "help2man not installed: no manual pages and no Debian packages (scripts/install-deps.sh run installs it)")
  message(STATUS "${no_help2man}")
  install(CODE "message(WARNING \"${no_help2man}\")")
  return()
endif()
set(CPACK_GENERATOR DEB)
set(packaging_descriptions ${CMAKE_CURRENT_LIST_DIR}/packaging/leadergen-description.txt
                           ${CMAKE_CURRENT_LIST_DIR}/packaging/windows-description.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_descriptions})
file(READ ${CMAKE_CURRENT_LIST_DIR}/packaging/leadergen-description.txt LEADERS_LEADERGEN_DESCRIPTION)
file(READ ${CMAKE_CURRENT_LIST_DIR}/packaging/windows-description.txt LEADERS_WINDOWS_DESCRIPTION)
set(CPACK_PACKAGE_NAME marvex)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${LEADERS_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${LEADERS_MAKER_EMAIL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped, as Debian ships programs; the install rule at the end also drops the compiler's
# notes (.comment, .note).
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL leadergen marvex)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LEADERS_MAKER_NAME} <${LEADERS_MAKER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LEADERS_HOMEPAGE}")
# Both come from one source, whose changelog both carry.
set(CPACK_DEBIAN_PACKAGE_SOURCE marvex)
# The libraries the programs link come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_LEADERGEN_PACKAGE_NAME leadergen)
set(CPACK_DEBIAN_LEADERGEN_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_LEADERGEN_DESCRIPTION
    "random military leaders for Hearts of Iron III mods (command line)\n${LEADERS_LEADERGEN_DESCRIPTION}")

# The windows are games' tools, listed with games as their desktop entries are. Besides the
# libraries they link, they need what Qt loads while running: the SVG icon plugin, the
# font with the Chinese glyphs and Qt's own Chinese texts.
set(CPACK_DEBIAN_MARVEX_PACKAGE_NAME marvex)
set(CPACK_DEBIAN_MARVEX_PACKAGE_SECTION games)
set(CPACK_DEBIAN_MARVEX_PACKAGE_DEPENDS
    "leadergen (= ${PROJECT_VERSION}), libqt6svg6, fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_COMPONENT_MARVEX_DESCRIPTION
    "random military leaders for Hearts of Iron III mods (windows)\n${LEADERS_WINDOWS_DESCRIPTION}")

# The copyright file in Debian's machine-readable form, with the holder and terms of
# LICENSE, which stays the only copy of them ("Expat" is Debian's name of the MIT licence).
set(packaging_out "${CMAKE_CURRENT_BINARY_DIR}/packaging")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" unused "${licence}")
set(licence_holder "${CMAKE_MATCH_1}")
string(FIND "${licence}" "Permission" terms_start)
string(SUBSTRING "${licence}" ${terms_start} -1 licence_terms)
string(STRIP "${licence_terms}" licence_terms)
# A paragraph break is " ." in a control-file field; every other line is indented.
string(REPLACE "\n\n" "\n.\n" licence_terms "${licence_terms}")
string(REPLACE "\n" "\n " licence_terms " ${licence_terms}")
# leadergen is compiled with CLI11's headers: their holder and licence come from the
# copyright of the Debian package that holds them, the one this build used.
set(cli11_copyright /usr/share/doc/libcli11-dev/copyright)
if(NOT EXISTS ${cli11_copyright})
  message(FATAL_ERROR "${cli11_copyright} is missing: scripts/install-deps.sh run installs libcli11-dev")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cli11_copyright})
file(READ ${cli11_copyright} cli11_text)
string(REGEX MATCH "\nFiles: [*]\nCopyright: ([^\n]+)\nLicense: ([^\n]+)" unused "${cli11_text}")
set(cli11_holder "${CMAKE_MATCH_1}")
set(cli11_licence_name "${CMAKE_MATCH_2}")
string(FIND "${cli11_text}" "\nLicense: ${cli11_licence_name}\n " terms_start)
math(EXPR terms_start "${terms_start} + 1")
string(SUBSTRING "${cli11_text}" ${terms_start} -1 cli11_licence_terms)
string(REGEX REPLACE "^License: [^\n]+\n" "" cli11_licence_terms "${cli11_licence_terms}")
string(REGEX REPLACE "\n\n.*$" "" cli11_licence_terms "${cli11_licence_terms}")
string(REGEX REPLACE "[ \t]+\n" "\n" cli11_licence_terms "${cli11_licence_terms}")
string(REGEX REPLACE "[ \t\n]+$" "" cli11_licence_terms "${cli11_licence_terms}")
execute_process(COMMAND dpkg-query -W "-f=\${Version}" libcli11-dev OUTPUT_VARIABLE cli11_version)
# The settings files are read with toml++'s headers, whose holder comes from its package's
# copyright in the same way; its licence is the project's own.
set(tomlplusplus_copyright /usr/share/doc/libtomlplusplus-dev/copyright)
if(NOT EXISTS ${tomlplusplus_copyright})
  message(FATAL_ERROR "${tomlplusplus_copyright} is missing: scripts/install-deps.sh run installs libtomlplusplus-dev")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tomlplusplus_copyright})
file(READ ${tomlplusplus_copyright} tomlplusplus_text)
string(REGEX MATCH "\nFiles: +[*]\nCopyright: +([^\n]+)\nLicense: +Expat\n" unused
       "${tomlplusplus_text}")
set(tomlplusplus_holder "${CMAKE_MATCH_1}")
if(tomlplusplus_holder STREQUAL "")
  message(FATAL_ERROR "${tomlplusplus_copyright} no longer names toml++'s holder under Expat")
endif()
execute_process(COMMAND dpkg-query -W "-f=\${Version}" libtomlplusplus-dev
                OUTPUT_VARIABLE tomlplusplus_version)
configure_file(cmake/packaging/copyright.in "${packaging_out}/copyright" @ONLY)
leaders_debian_changelog(${CPACK_DEBIAN_PACKAGE_SOURCE} "${packaging_out}/changelog")

# A manual page per program (the windows' in section 6, games), dated by the release, not
# by the day of the build, each footer naming its own program's version. leadergen's comes
# from its own --help (help2man, through help_for_manual.sh, which drops CLI11's terminal
# words), with the sections no help text holds (synopsis, mod folders, files, examples,
# exit status, see also) from leadergen.h2m.
set(manual_months January February March April May June July August September October
                  November December)
string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-" unused "${LEADERS_RELEASE_DATE}")
math(EXPR release_month_index "${CMAKE_MATCH_2} - 1")
list(GET manual_months ${release_month_index} release_month)
set(LEADERS_MANUAL_DATE "${release_month} ${CMAKE_MATCH_1}")
configure_file(cmake/packaging/man/marvex.6.in "${packaging_out}/marvex.6" @ONLY)
configure_file(cmake/packaging/man/kolbrin.6.in "${packaging_out}/kolbrin.6" @ONLY)
set(leadergen_program "$<TARGET_FILE:leadergen>")
configure_file(cmake/packaging/man/help_for_manual.sh.in "${packaging_out}/help_for_manual.sh.in" @ONLY)
# help2man names the page after the program it runs: the wrapper is called leadergen.
file(GENERATE OUTPUT "${packaging_out}/help_for_manual/leadergen"
     INPUT "${packaging_out}/help_for_manual.sh.in"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(packaging_compressed
    "${packaging_out}/changelog.gz" "${packaging_out}/marvex.6.gz" "${packaging_out}/kolbrin.6.gz"
    "${packaging_out}/leadergen.1.gz")
find_program(LEADERS_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${packaging_compressed}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${LEADERS_RELEASE_EPOCH}
          ${LEADERS_HELP2MAN} --no-info --section=1
          --version-string=${PROJECT_VERSION}
          "--name=write random Hearts of Iron III leaders as leader definitions"
          --include=${CMAKE_CURRENT_SOURCE_DIR}/cmake/packaging/man/leadergen.h2m
          --output=${packaging_out}/leadergen.1 ${packaging_out}/help_for_manual/leadergen
  # Most compression and no name or time in the header, as Debian wants them.
  COMMAND ${LEADERS_GZIP} -9nkf ${packaging_out}/changelog ${packaging_out}/marvex.6
          ${packaging_out}/kolbrin.6 ${packaging_out}/leadergen.1
  DEPENDS leadergen ${packaging_out}/marvex.6 ${packaging_out}/kolbrin.6
          ${packaging_out}/help_for_manual/leadergen cmake/packaging/man/leadergen.h2m
          ${packaging_out}/changelog
  COMMENT "Manual pages and changelog for the Debian packages")
add_custom_target(package_documents ALL DEPENDS ${packaging_compressed})

# Each package carries the copyright and changelog in its own documentation folder.
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  install(FILES "${packaging_out}/copyright" "${packaging_out}/changelog.gz"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${component}" COMPONENT ${component})
endforeach()
install(FILES "${packaging_out}/leadergen.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1"
        COMPONENT leadergen)
install(FILES "${packaging_out}/marvex.6.gz" "${packaging_out}/kolbrin.6.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man6" COMPONENT marvex)

# A stripped install (cpack, cmake --install --strip) also drops .comment and .note, which
# hold only the compiler's version, as Debian's own packages do.
set(programs_of_leadergen leadergen)
set(programs_of_marvex marvex kolbrin)
set(folder_of_leadergen ${CMAKE_INSTALL_BINDIR})
set(folder_of_marvex ${LEADERS_INSTALL_GAMESDIR})
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  foreach(program IN LISTS programs_of_${component})
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder_of_${component}}/$<TARGET_FILE_NAME:${program}>\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()" COMPONENT ${component})
  endforeach()
endforeach()

include(CPack)
