# The Qt window (src/qt), its program and its tests, installation and the Debian package.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Charts Test)

# The adapter: the View over Qt widgets, the main window and the picture window (charts
# and code tree drawn from the state). No logic lives here.
el_folder(qt PUBLIC view window grafik vontext nachricht erweiterung Qt6::Widgets Qt6::Charts)
set_target_properties(el_qt PROPERTIES AUTOMOC ON)
qt_add_resources(el_qt "entropielabor_icon" PREFIX "/" BASE packaging
  FILES packaging/entropielabor.png)

add_executable(entropielabor app/entropielabor.cpp)
target_link_libraries(entropielabor PRIVATE el_qt entropielabor_version)

# GUI tests: real widgets on the offscreen platform.
file(GLOB EL_GUI_TEST_SOURCES CONFIGURE_DEPENDS tests/gui/*.cpp tests/gui/*.h)
add_executable(entropielabor_gui_tests ${EL_GUI_TEST_SOURCES})
set_target_properties(entropielabor_gui_tests PROPERTIES AUTOMOC ON)
target_include_directories(entropielabor_gui_tests PRIVATE tests)
target_link_libraries(entropielabor_gui_tests PRIVATE el_qt entropielabor_core Qt6::Test)
add_test(NAME entropielabor_gui_tests COMMAND entropielabor_gui_tests)
set_tests_properties(entropielabor_gui_tests PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)

# The Qt adapter paints and forwards only: none of its files includes the number texts of
# src/text, the counting inside src/vontext or a file stream (file reading belongs to the
# logic); the "Aus Text" dialog included.
add_test(NAME schichten_qt_ohne_text_vontext_fstream
  COMMAND sh -c "! grep -nE '#include (\"text/|\"vontext/|<fstream>)' \"$0\"/*.h \"$0\"/*.cpp"
          ${CMAKE_CURRENT_SOURCE_DIR}/src/qt)

# Without a display the window program names the headless driver and fails.
add_test(NAME entropielabor_ohne_display
  COMMAND sh -c "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$0\"; echo status=$?"
          $<TARGET_FILE:entropielabor>)
set_tests_properties(entropielabor_ohne_display PROPERTIES
  PASS_REGULAR_EXPRESSION "no display found.*entropielabor-skript\nstatus=[1-9]")

# --help and --version answer without a display as with one; an unknown option or an
# argument is one line on standard error and status 2, and no window opens.
set(EL_OHNE_DISPLAY env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
string(REPLACE "." "\\." EL_VERSION_MUSTER "${PROJECT_VERSION}")
foreach(art ohne_display offscreen)
  if(art STREQUAL "ohne_display")
    set(umgebung ${EL_OHNE_DISPLAY})
  else()
    set(umgebung env QT_QPA_PLATFORM=offscreen)
  endif()
  add_test(NAME entropielabor_version_${art}
    COMMAND sh -c "\"$@\" --version; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_version_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)entropielabor ${EL_VERSION_MUSTER}\nstatus=0\n$")
  add_test(NAME entropielabor_hilfe_${art}
    COMMAND sh -c "\"$@\" --help; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_hilfe_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "Usage: [^\n]*entropielabor \\[options\\].*-h, --help.*-v, --version.*\nstatus=0\n$")
  add_test(NAME entropielabor_unbekannte_option_${art}
    COMMAND sh -c "\"$@\" --bogus; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_unbekannte_option_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)entropielabor: Unknown option 'bogus' \\(see --help\\)\nstatus=2\n$")
  add_test(NAME entropielabor_argument_${art}
    COMMAND sh -c "\"$@\" datei; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_argument_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "(^|\n)entropielabor: unexpected argument 'datei' \\(see --help\\)\nstatus=2\n$")
endforeach()

# The picture of the window for the documentation (scripts/screenshot.sh); not installed.
add_executable(entropielabor-foto tests/gui/foto/fenster_foto.cpp)
target_link_libraries(entropielabor-foto PRIVATE el_qt)
# The pictures of the focus mark (docs/fokus-*.png); not installed.
add_executable(entropielabor-fokusfoto tests/gui/foto/fokus_foto.cpp)
target_link_libraries(entropielabor-fokusfoto PRIVATE el_qt)

# Installation: both programs, the desktop entry, its AppStream metadata and the icon.
# The desktop entry and the metadata are named after the application id.
set(EL_APP_ID io.github.entropielabor.Entropielabor)
include(GNUInstallDirs)
install(TARGETS entropielabor entropielabor-skript RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/${EL_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${EL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/entropielabor.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/entropielabor.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)

# The AppStream metadata is valid (where appstreamcli is installed) and names this
# release.
find_program(EL_APPSTREAMCLI appstreamcli)
if(EL_APPSTREAMCLI)
  add_test(NAME appstream_gueltig
    COMMAND ${EL_APPSTREAMCLI} validate --no-net
            ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${EL_APP_ID}.metainfo.xml)
endif()
add_test(NAME appstream_version
  COMMAND grep -q "<release version=\"${PROJECT_VERSION}\""
          ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${EL_APP_ID}.metainfo.xml)

# cpack -G DEB: the Qt runtime libraries by dpkg-shlibdeps, the fonts by name.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "entropielabor")
set(CPACK_PACKAGE_VENDOR "Entropielabor")
set(CPACK_PACKAGE_CONTACT "Entropielabor <entropielabor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Teaching tool for information theory: entropy, source codes (German UI)")
set(CPACK_PACKAGE_DESCRIPTION
  "Enter a discrete distribution and see its entropy terms, the Bongard-Weiss and alpha\n\
entropies, a power-law fit and six source codes (Shannon, Fano, Huffman and others)\n\
with their mean code lengths. Includes entropielabor-skript, which runs sessions\n\
of window commands without a display.")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)

if(EL_BENCH)
  include(cmake/bench_qt.cmake)
endif()
