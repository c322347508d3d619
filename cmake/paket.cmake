# Installation of both programs with their manual pages, the desktop entry, its AppStream
# metadata, the icon, the licence and the changelog; the Debian package (cpack -G DEB),
# built so that lintian --pedantic finds nothing to report.

include(GNUInstallDirs)
set(EL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

install(TARGETS entropielabor entropielabor-skript RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A packaged binary carries no compiler notes: strip as Debian's dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(programm entropielabor entropielabor-skript)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${programm}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES packaging/${EL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${EL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/entropielabor.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/entropielabor.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES packaging/copyright DESTINATION ${EL_DOC_DIR})
# The tags lintian reports that cannot be mended, each with its reason.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME ${PROJECT_NAME})

# Manual pages, made from the programs' own --help and --version by help2man, so they
# never drift from the programs; compressed without a time stamp.
find_program(EL_HELP2MAN help2man REQUIRED)
find_program(EL_GZIP gzip REQUIRED)
set(EL_MAN_DIR ${CMAKE_CURRENT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${EL_MAN_DIR})
set(EL_MAN_NAME_entropielabor "Lehrprogramm zur Informationstheorie (Fenster)")
set(EL_MAN_NAME_entropielabor-skript "run Entropielabor sessions without a display")
set(EL_MAN_SEITEN)
foreach(programm entropielabor entropielabor-skript)
  add_custom_command(OUTPUT ${EL_MAN_DIR}/${programm}.1 ${EL_MAN_DIR}/${programm}.1.gz
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY LC_ALL=C.UTF-8
            ${EL_HELP2MAN} --locale=C.UTF-8 --no-info --section=1 "--name=${EL_MAN_NAME_${programm}}"
            --include=${CMAKE_CURRENT_SOURCE_DIR}/packaging/${programm}.h2m
            --output=${EL_MAN_DIR}/${programm}.1 $<TARGET_FILE:${programm}>
    COMMAND ${EL_GZIP} -9nc ${EL_MAN_DIR}/${programm}.1 > ${EL_MAN_DIR}/${programm}.1.gz
    DEPENDS ${programm} packaging/${programm}.h2m
    COMMENT "Manual page of ${programm}"
    VERBATIM)
  list(APPEND EL_MAN_SEITEN ${EL_MAN_DIR}/${programm}.1.gz)
  install(FILES ${EL_MAN_DIR}/${programm}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # Every option that --help names is in the manual page.
  add_test(NAME manpage_${programm}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/programm/manpage_test.sh
            $<TARGET_FILE:${programm}> ${EL_MAN_DIR}/${programm}.1.gz)
endforeach()
add_custom_target(manpages ALL DEPENDS ${EL_MAN_SEITEN})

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

# cpack -G DEB: the Qt runtime libraries by dpkg-shlibdeps, the fonts and Qt's German
# translation by name.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "entropielabor")
set(CPACK_PACKAGE_VENDOR "Entropielabor")
set(CPACK_PACKAGE_CONTACT "Entropielabor <entropielabor@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "teaching tool for information theory: entropy and source codes")
# Lines below 80 columns, as Debian's policy asks.
set(CPACK_PACKAGE_DESCRIPTION
  "Enter a discrete distribution of up to 256 symbols and see its entropy terms,\n\
the Bongard-Weiss and alpha entropies, a power-law fit and six source codes\n\
(Shannon, Fano, Huffman and others) with their mean code lengths; a second\n\
window draws the distribution and the code tree step by step. The user\n\
interface is German. Includes entropielabor-skript, which runs sessions of\n\
window commands without a display.")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/entropielabor/entropielabor")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides what dpkg-shlibdeps finds: the libraries of the export (Qt SVG), of printing
# and of the lesson files' checksums, named so that the package says it needs them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation | fonts-dejavu-core, qt6-translations-l10n, libqt6svg6, libqt6printsupport6, libssl3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# lintian --pedantic on the package that "cpack -G DEB" builds: no error, no warning,
# and no other tag than the overrides document.
find_program(EL_LINTIAN lintian)
add_test(NAME paket_lintian
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/programm/lintian_test.sh ${CMAKE_CURRENT_BINARY_DIR}
          "${EL_LINTIAN}")
set_tests_properties(paket_lintian PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 RUN_SERIAL ON)
