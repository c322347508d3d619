# The layering holds: a one-line file that includes a header compiles with exactly the
# include paths of one folder's library (its own root and those of the folders it links)
# and must fail with "No such file" where that folder may not use the header, and compile
# where it may. A new arrow that breaks the graph in CMakeLists.txt turns these red.
function(el_layering_probe folder header expect)
  string(REGEX REPLACE "[/.]" "_" probe "${folder}_sieht_${header}")
  set(file ${CMAKE_CURRENT_BINARY_DIR}/schichten/${probe}.cpp)
  file(WRITE ${file} "#include \"${header}\"\n")
  add_test(NAME schichten_${probe}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
            "-I$<JOIN:$<TARGET_PROPERTY:el_${folder},INCLUDE_DIRECTORIES>,;-I>" ${file}
    COMMAND_EXPAND_LISTS)
  if(expect STREQUAL "verboten")
    set_tests_properties(schichten_${probe} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header}: No such file or directory")
  endif()
endfunction()

# May not: text is the bottom, the view interface a leaf, the window logic knows neither
# the pictures nor the driver, the measures know no coding and no window, the extension
# builds its codes without the window.
el_layering_probe(text state/sitzung.h verboten)
el_layering_probe(view state/sitzung.h verboten)
el_layering_probe(state input/annahme.h verboten)
el_layering_probe(measures coding/codierung.h verboten)
el_layering_probe(measures window/hauptfenster.h verboten)
el_layering_probe(input measures/bericht.h verboten)
el_layering_probe(window grafik/modell.h verboten)
el_layering_probe(window skript/skript.h verboten)
el_layering_probe(grafik window/hauptfenster.h verboten)
el_layering_probe(nachricht measures/bericht.h verboten)
el_layering_probe(vontext state/sitzung.h verboten)
el_layering_probe(erweiterung window/headless_view.h verboten)
el_layering_probe(gedaechtnis window/headless_view.h verboten)
# Text counting needs no window: entering its lines is the window's business.
el_layering_probe(vontext view/view.h verboten)
el_layering_probe(kanal window/hauptfenster.h verboten)
# The coders know neither the pages nor the program state.
el_layering_probe(kompression grafik/labormodell.h verboten)
el_layering_probe(kompression state/sitzung.h verboten)
# May: the control probes, so that a probe cannot fail for a reason of its own.
el_layering_probe(text text/konvertierung.h erlaubt)
el_layering_probe(coding measures/bericht.h erlaubt)
el_layering_probe(skript window/hauptfenster.h erlaubt)
el_layering_probe(erweiterung coding/aufbau.h erlaubt)
el_layering_probe(kanal vontext/eingabezeilen.h erlaubt)
if(TARGET el_qt)
  # The window adapter paints what others computed: it reaches no measure of its own.
  el_layering_probe(qt measures/bericht.h verboten)
endif()

# The graph drawn in docs/architektur.md is the graph linked here: every arrow of the
# diagram is an el_folder link and the other way round (Qt itself is left out of both).
get_property(el_linked GLOBAL PROPERTY EL_LAYER_EDGES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/docs/architektur.md)
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/docs/architektur.md el_arrows
     REGEX "^  [a-z]+ -[-.]-?> [a-z_]+")
set(el_drawn "")
foreach(line ${el_arrows})
  string(REGEX REPLACE "^  ([a-z]+) -[-.]-?> ([a-z_]+).*" "\\1->\\2" edge "${line}")
  # A build without the window (EL_QT off: the sanitizer and fuzz builds) has no qt library
  # and so none of its arrows.
  if(edge MATCHES "^qt->" AND NOT TARGET el_qt)
    continue()
  endif()
  list(APPEND el_drawn "${edge}")
endforeach()
list(SORT el_linked)
list(SORT el_drawn)
if(el_linked STREQUAL el_drawn)
  add_test(NAME schichten_graph_wie_gezeichnet COMMAND ${CMAKE_COMMAND} -E true)
else()
  set(el_only_linked ${el_linked})
  list(REMOVE_ITEM el_only_linked ${el_drawn})
  set(el_only_drawn ${el_drawn})
  list(REMOVE_ITEM el_only_drawn ${el_linked})
  message(WARNING "docs/architektur.md and the linked graph differ: linked only "
                  "[${el_only_linked}], drawn only [${el_only_drawn}]")
  add_test(NAME schichten_graph_wie_gezeichnet
    COMMAND ${CMAKE_COMMAND} -E echo "linked only: ${el_only_linked}; drawn only: ${el_only_drawn}")
  set_tests_properties(schichten_graph_wie_gezeichnet PROPERTIES WILL_FAIL TRUE)
endif()
