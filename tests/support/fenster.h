// Test support: the window logic over a headless view, driven as a user would.
#pragma once

#include <string>

#include "support/skript_lauf.h"
#include "window/hauptfenster.h"
#include "window/headless_view.h"

namespace el::test {

struct Fenster {
  HeadlessView view;
  Hauptfenster fenster{view};

  Fenster() { view.setEventSink(&fenster); }
  Fenster(const Fenster&) = delete;
  Fenster& operator=(const Fenster&) = delete;

  void click(Ctl c) { fenster.event(c, Event::Click); }
  void scroll(Ctl c, int v) { view.setValue(c, v); }
  void type(Ctl c, const std::string& text) { view.setText(c, text); }
  Sitzung& s() { return fenster.sitzung(); }

  // Accepts a distribution by the Nutzen road (which always reveals "Beenden").
  void annehmen(const std::string& text) {
    click(Ctl::Nutzen);
    type(Ctl::Wertaendern, text);
    click(Ctl::Uebernehmen);
  }
};

// Lines "symbol TAB value CR LF" from pairs.
inline std::string verteilung(std::initializer_list<std::pair<const char*, const char*>> rows) {
  std::string t;
  for (const auto& [sym, val] : rows) t += std::string(sym) + "\t" + val + "\r\n";
  return t;
}

}  // namespace el::test
