# The Qt window (src/qt), its program and its tests, installation and the Debian package.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Charts Svg PrintSupport)
if(EL_TESTS)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
endif()

# The adapter: the View over Qt widgets, the main window and the picture window (charts
# and code tree drawn from the state). No logic lives here.
el_folder(qt PUBLIC view window grafik lektion Qt6::Widgets Qt6::Charts
          PRIVATE skript Qt6::Svg Qt6::PrintSupport)
set_target_properties(el_qt PROPERTIES AUTOMOC ON)
# The program's version and names, for the window program's set-up and "Über".
target_link_libraries(el_qt PRIVATE entropielabor_version)
qt_add_resources(el_qt "entropielabor_icon" PREFIX "/" BASE packaging
  FILES packaging/entropielabor.png)
# The handbook, shown by the menu "Hilfe" (F1), with the program's pictures of its windows
# (docs/, made by scripts/screenshot.sh) under bilder/.
qt_add_resources(el_qt "entropielabor_hilfe" PREFIX "/hilfe" BASE src/qt/hilfe
  FILES src/qt/hilfe/handbuch.html)
file(GLOB EL_HANDBUCH_BILDER CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/fenster.png
     ${CMAKE_CURRENT_SOURCE_DIR}/docs/grafik*.png)
list(FILTER EL_HANDBUCH_BILDER EXCLUDE REGEX "-dunkel\\.png$")
qt_add_resources(el_qt "entropielabor_hilfe_bilder" PREFIX "/hilfe/bilder" BASE docs
  FILES ${EL_HANDBUCH_BILDER})

add_executable(entropielabor app/entropielabor.cpp)
target_link_libraries(entropielabor PRIVATE el_qt entropielabor_version)

if(EL_TESTS)
# GUI tests: real widgets on the offscreen platform.
file(GLOB EL_GUI_TEST_SOURCES CONFIGURE_DEPENDS tests/gui/*.cpp tests/gui/*.h)
add_executable(entropielabor_gui_tests ${EL_GUI_TEST_SOURCES})
set_target_properties(entropielabor_gui_tests PROPERTIES AUTOMOC ON)
target_include_directories(entropielabor_gui_tests PRIVATE tests)
target_link_libraries(entropielabor_gui_tests PRIVATE el_qt entropielabor_core Qt6::Test)
add_test(NAME entropielabor_gui_tests COMMAND entropielabor_gui_tests)
set_tests_properties(entropielabor_gui_tests PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endif()  # EL_TESTS

# The layout check, once per screen: the offscreen platform takes the screen's size in
# device pixels from a configuration file, Qt the scale factor from the environment (it
# cannot change in a running program). EL_GUI_NUR runs that test class alone.
foreach(schirm "1600;1000;1" "1280;720;1" "1280;720;1.5" "1280;720;2")
  list(GET schirm 0 breite)
  list(GET schirm 1 hoehe)
  list(GET schirm 2 faktor)
  set(name "${breite}x${hoehe}x${faktor}")
  set(konfiguration "${CMAKE_CURRENT_BINARY_DIR}/schirme/${name}.json")
  file(WRITE "${konfiguration}" "{\"screens\": [{\"name\": \"${name}\", \"x\": 0, \"y\": 0, \"width\": ${breite}, \"height\": ${hoehe}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
  add_test(NAME entropielabor_layout_${name} COMMAND entropielabor_gui_tests)
  set_tests_properties(entropielabor_layout_${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${konfiguration};QT_SCALE_FACTOR=${faktor};EL_GUI_NUR=layout;EL_LAYOUT_FEHLER=${CMAKE_CURRENT_BINARY_DIR}/layout-fehler"
    TIMEOUT 900)
endforeach()

# The Qt adapter paints and forwards only: none of its files includes the number texts of
# src/text, the counting inside src/vontext or a file stream (file reading belongs to the
# logic); the "Aus Text" dialog included.
add_test(NAME schichten_qt_ohne_text_vontext_fstream
  COMMAND sh -c "! grep -nE '#include (\"text/|\"vontext/|<fstream>)' \"$0\"/*.h \"$0\"/*.cpp"
          ${CMAKE_CURRENT_SOURCE_DIR}/src/qt)

# A lesson's picture and table written without any display (--bild, --tabelle).
add_test(NAME entropielabor_bild_ohne_anzeige
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/programm/bild_ohne_anzeige.sh
          $<TARGET_FILE:entropielabor> ${CMAKE_CURRENT_SOURCE_DIR}/tests/programm/lektion.entropie)
set_tests_properties(entropielabor_bild_ohne_anzeige PROPERTIES TIMEOUT 120)

# Without a display the window program names the headless driver and fails.
add_test(NAME entropielabor_ohne_display
  COMMAND sh -c "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$0\"; echo status=$?"
          $<TARGET_FILE:entropielabor>)
set_tests_properties(entropielabor_ohne_display PROPERTIES
  PASS_REGULAR_EXPRESSION "keine Anzeige gefunden.*entropielabor-skript[^\n]*\nstatus=[1-9]")

# A display that is named but cannot be reached: one line and status 1, no abort.
foreach(art x11 wayland)
  if(art STREQUAL "x11")
    set(umgebung env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1234)
  else()
    set(umgebung env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-9
                 XDG_RUNTIME_DIR=/nonexistent)
  endif()
  add_test(NAME entropielabor_anzeige_unerreichbar_${art}
    COMMAND sh -c "\"$@\" 2>&1; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_anzeige_unerreichbar_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "entropielabor: die Anzeige ist nicht erreichbar[^\n]*entropielabor-skript aus\nstatus=1\n$")
endforeach()

# --help, --help-all and --version answer before any display is tried: without one, with
# one named that cannot be reached (X11 or Wayland), and offscreen. An unknown option or
# an argument is one line on standard error and status 2, and no window opens.
set(EL_OHNE_DISPLAY env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
string(REPLACE "." "\\." EL_VERSION_MUSTER "${PROJECT_VERSION}")
foreach(art ohne_display x11_unerreichbar wayland_unerreichbar offscreen)
  if(art STREQUAL "ohne_display")
    set(umgebung ${EL_OHNE_DISPLAY})
  elseif(art STREQUAL "x11_unerreichbar")
    set(umgebung ${EL_OHNE_DISPLAY} DISPLAY=:1234)
  elseif(art STREQUAL "wayland_unerreichbar")
    set(umgebung ${EL_OHNE_DISPLAY} WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=/nonexistent)
  else()
    set(umgebung env QT_QPA_PLATFORM=offscreen)
  endif()
  add_test(NAME entropielabor_version_${art}
    COMMAND sh -c "\"$@\" --version; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_version_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "^entropielabor ${EL_VERSION_MUSTER}\nstatus=0\n$")
  add_test(NAME entropielabor_hilfe_${art}
    COMMAND sh -c "\"$@\" --help; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_hilfe_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "^Aufruf: entropielabor \\[OPTION\\].*-h, --help.*-v, --version.*\nstatus=0\n$")
  add_test(NAME entropielabor_hilfe_alle_${art}
    COMMAND sh -c "\"$@\" --help-all; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_hilfe_alle_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "^Aufruf: entropielabor.*\n  -platform NAME .*\n  -style STIL .*\nstatus=0\n$")
  add_test(NAME entropielabor_unbekannte_option_${art}
    COMMAND sh -c "\"$@\" --bogus; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_unbekannte_option_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "^entropielabor: unbekannte Option 'bogus' \\(siehe --help\\)\nstatus=2\n$")
  add_test(NAME entropielabor_argument_${art}
    COMMAND sh -c "\"$@\" datei zwei; echo status=$?" sh ${umgebung} $<TARGET_FILE:entropielabor>)
  set_tests_properties(entropielabor_argument_${art} PROPERTIES
    PASS_REGULAR_EXPRESSION "^entropielabor: unerwartetes Argument 'zwei' \\(siehe --help\\)\nstatus=2\n$")
endforeach()
# Qt's own options pass the check; a missing value is a usage error.
add_test(NAME entropielabor_qt_option_ohne_wert
  COMMAND sh -c "\"$@\" -style; echo status=$?" sh ${EL_OHNE_DISPLAY} $<TARGET_FILE:entropielabor>)
set_tests_properties(entropielabor_qt_option_ohne_wert PROPERTIES
  PASS_REGULAR_EXPRESSION "^entropielabor: einer Option fehlt ihr Wert \\(siehe --help\\)\nstatus=2\n$")
add_test(NAME entropielabor_qt_option_version
  COMMAND sh -c "\"$@\" -style fusion --version; echo status=$?" sh ${EL_OHNE_DISPLAY} DISPLAY=:1234
          $<TARGET_FILE:entropielabor>)
set_tests_properties(entropielabor_qt_option_version PROPERTIES
  PASS_REGULAR_EXPRESSION "^entropielabor ${EL_VERSION_MUSTER}\nstatus=0\n$")

# The picture of the window for the documentation (scripts/screenshot.sh); not installed.
add_executable(entropielabor-foto tests/gui/foto/fenster_foto.cpp)
target_link_libraries(entropielabor-foto PRIVATE el_qt)
# The pictures of the focus mark (docs/fokus-*.png); not installed.
add_executable(entropielabor-fokusfoto tests/gui/foto/fokus_foto.cpp)
target_link_libraries(entropielabor-fokusfoto PRIVATE el_qt)

# Installation, manual pages and the Debian package.
include(cmake/paket.cmake)

if(EL_BENCH)
  include(cmake/bench_qt.cmake)
endif()
