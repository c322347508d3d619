// Test support: the main window over a headless view with its lab session, as the driver
// holds them; an entry of the lab goes into the main window and is counted.
#pragma once

#include <string>

#include "grafik/grafik_sitzung.h"
#include "support/fenster.h"

namespace el::test {

struct Labor : Fenster {
  grafik::GrafikSitzung labor{fenster.sitzung(), fenster.code(),
                              [this] { return view.isShown(Ctl::Grafik); }};
  int eingaben = 0;
  Labor() {
    labor.eingabewegSetzen([this](const std::string& zeilen) {
      ++eingaben;
      annehmen(zeilen);
    });
  }
  // A list accepted, then "Beenden": the menu Grafik shows.
  explicit Labor(const std::string& liste) : Labor() {
    annehmen(liste);
    click(Ctl::Label4);
  }
  // The window's model: the page in front with its figures.
  const grafik::Labormodell& m() { return labor.modell(); }
  // Every page with its figures.
  const grafik::Labormodell& alle() { return labor.alleSeiten(); }
};

}  // namespace el::test
