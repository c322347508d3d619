# Installation of both programs with their manual pages, the desktop entry, its AppStream
# metadata, the icon, the licence and the changelog; the Debian package (cpack -G DEB),
# built so that lintian --pedantic finds nothing to report.

include(GNUInstallDirs)
set(EL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

install(TARGETS entropielabor entropielabor-skript RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# An installed binary carries no compiler notes, as Debian's dh_strip leaves it; the debug
# information stays for the package's -dbgsym part, which cpack splits off by build id.
install(CODE "
  foreach(programm entropielabor entropielabor-skript)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${programm}\"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")
install(FILES packaging/${EL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${EL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/entropielabor.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/entropielabor.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
# The same picture at 128 px (drawn from the SVG), for software centres and large launchers.
install(FILES packaging/entropielabor-128.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
  RENAME entropielabor.png)
install(FILES packaging/copyright DESTINATION ${EL_DOC_DIR})
# The tags lintian reports that cannot be mended, each with its reason.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME ${PROJECT_NAME})

# Manual pages, written by hand in man/ (the window program's in English and in German,
# the driver's in English) with the project's version filled in; compressed without a
# time stamp. The manpage_* tests keep them in step with each program's --help.
find_program(EL_GZIP gzip REQUIRED)
set(EL_MAN_DIR ${CMAKE_CURRENT_BINARY_DIR}/man)
set(EL_MAN_SEITEN)
foreach(seite man1/entropielabor man1/entropielabor-skript de/man1/entropielabor)
  get_filename_component(ordner ${seite} DIRECTORY)
  configure_file(man/${seite}.1.in ${EL_MAN_DIR}/${seite}.1 @ONLY)
  add_custom_command(OUTPUT ${EL_MAN_DIR}/${seite}.1.gz
    COMMAND ${EL_GZIP} -9nc ${EL_MAN_DIR}/${seite}.1 > ${EL_MAN_DIR}/${seite}.1.gz
    DEPENDS ${EL_MAN_DIR}/${seite}.1
    COMMENT "Manual page ${seite}"
    VERBATIM)
  list(APPEND EL_MAN_SEITEN ${EL_MAN_DIR}/${seite}.1.gz)
  install(FILES ${EL_MAN_DIR}/${seite}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${ordner})
endforeach()
add_custom_target(manpages ALL DEPENDS ${EL_MAN_SEITEN})
# Every option that --help names is in the manual page.
foreach(test entropielabor entropielabor-skript entropielabor_de)
  string(REGEX REPLACE "_de$" "" programm ${test})
  set(seite man1/${programm})
  if(test MATCHES "_de$")
    set(seite de/man1/${programm})
  endif()
  add_test(NAME manpage_${test}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/programm/manpage_test.sh
            $<TARGET_FILE:${programm}> ${EL_MAN_DIR}/${seite}.1.gz)
endforeach()

# The handbook as HTML beside the other documentation, with its pictures.
install(FILES src/qt/hilfe/handbuch.html DESTINATION ${EL_DOC_DIR})
install(FILES ${EL_HANDBUCH_BILDER} DESTINATION ${EL_DOC_DIR}/bilder)
install(FILES packaging/entropielabor.doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
  RENAME entropielabor-handbuch)

# The changelog as Debian wants it in a native package.
add_custom_command(OUTPUT ${EL_MAN_DIR}/changelog.gz
  COMMAND ${EL_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${EL_MAN_DIR}/changelog.gz
  DEPENDS packaging/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${EL_MAN_DIR}/changelog.gz)
install(FILES ${EL_MAN_DIR}/changelog.gz DESTINATION ${EL_DOC_DIR})

# The AppStream metadata is valid (where appstreamcli is installed) and names this
# release; the desktop entry names the window class the program sets.
find_program(EL_APPSTREAMCLI appstreamcli)
if(EL_APPSTREAMCLI)
  add_test(NAME appstream_gueltig
    COMMAND ${EL_APPSTREAMCLI} validate --no-net
            ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${EL_APP_ID}.metainfo.xml)
endif()
add_test(NAME appstream_version
  COMMAND grep -q "<release version=\"${PROJECT_VERSION}\""
          ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${EL_APP_ID}.metainfo.xml)
add_test(NAME desktop_fensterklasse
  COMMAND grep -qx "StartupWMClass=${PROJECT_NAME}"
          ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${EL_APP_ID}.desktop)

# cpack -G DEB: the Qt runtime libraries by dpkg-shlibdeps, a font by name, Qt's German
# translation recommended (the program runs without it, with Qt's own dialogs in English);
# a -dbgsym package with the debug symbols beside it.
# The maintainer: whoever builds and signs the package names themself here
# (-DEL_MAINTAINER="Name <address>"); the default is the project's address.
set(EL_MAINTAINER "Entropielabor developers <entwickler@entropielabor.org>" CACHE STRING
    "Maintainer of the Debian package: Name <address>")
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "entropielabor")
set(CPACK_PACKAGE_VENDOR "Entropielabor")
set(CPACK_PACKAGE_CONTACT "${EL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${EL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "teaching tool for information theory: entropy and source codes")
# Lines below 80 columns, as Debian's policy asks.
set(CPACK_PACKAGE_DESCRIPTION
  "Enter a discrete distribution of up to 256 symbols (typed, from a template\n\
or counted from a text) and see its entropy terms, the Bongard-Weiss and\n\
alpha entropies, a power-law fit and six source codes (Shannon, Fano,\n\
Huffman and others) with their mean code lengths. The user interface is\n\
German. A second window has a page for each topic:\n\
 * Verteilung: the distribution and its entropy terms;\n\
 * Codebaum: the code tree, its construction replayed step by step;\n\
 * Erweiterung: the coding theorem on blocks of k symbols;\n\
 * Nachricht: a message coded and read back;\n\
 * Kompression: arithmetic coding, LZ78 and LZW beside the symbol codes;\n\
 * Gedaechtnis: N-gram entropies of a text beside zlib, xz and zstd;\n\
 * Kanal: channel capacity, repetition and Hamming codes.\n\
A lesson is saved as a session file that the window replays, and that\n\
entropielabor-skript runs without a display; pages export as PNG, SVG, PDF\n\
and CSV. A handbook in German is included.")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/entropielabor/entropielabor")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides what dpkg-shlibdeps finds: the libraries of the export (Qt SVG), of printing,
# of the lesson files' checksums and of the N-gram counts' suffix sorting, named so that
# the package says it needs them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation | fonts-dejavu-core, libqt6svg6, libqt6printsupport6, libssl3, libdivsufsort3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Not stripped at install: cpack keeps the debug information for the -dbgsym package and
# strips the binaries itself.
set(CPACK_STRIP_FILES OFF)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/dbgsym_reparieren.cmake)
include(CPack)

# lintian --pedantic on the package that "cpack -G DEB" builds: no error, no warning,
# and no other tag than the overrides document.
find_program(EL_LINTIAN lintian)
add_test(NAME paket_lintian
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/programm/lintian_test.sh ${CMAKE_CURRENT_BINARY_DIR}
          "${EL_LINTIAN}")
set_tests_properties(paket_lintian PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 RUN_SERIAL ON)
