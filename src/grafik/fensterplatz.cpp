#include "grafik/fensterplatz.h"

#include <algorithm>

namespace el::grafik {

Rechteck inBereich(const Rechteck& r, const Rechteck& bereich) {
  // No usable area (a screen that reports none): the place stays as it is.
  if (bereich.breite <= 0 || bereich.hoehe <= 0) return r;
  Rechteck z = r;
  z.breite = std::min(r.breite, bereich.breite);
  z.hoehe = std::min(r.hoehe, bereich.hoehe);
  z.x = std::clamp(r.x, bereich.x, bereich.rechts() - z.breite);
  z.y = std::clamp(r.y, bereich.y, bereich.unten() - z.hoehe);
  return z;
}

Rechteck erstePlatzierung(const Rechteck& haupt, const Rechteck& bereich, int breite, int hoehe,
                          int mindestBreite) {
  if (bereich.breite <= 0 || bereich.hoehe <= 0) {
    return {haupt.rechts() + kAbstand, haupt.y, breite, hoehe};
  }
  Rechteck z{0, haupt.y, std::min(breite, bereich.breite), std::min(hoehe, bereich.hoehe)};
  const int rechts = bereich.rechts() - (haupt.rechts() + kAbstand);  // room right of it
  const int links = haupt.x - kAbstand - bereich.x;                   // room left of it
  if (rechts >= z.breite) {
    z.x = haupt.rechts() + kAbstand;
  } else if (links >= z.breite) {
    z.x = haupt.x - kAbstand - z.breite;
  } else if (std::max(rechts, links) >= std::max(mindestBreite, kMindestBreite)) {
    // Narrowed to the larger side.
    z.breite = std::max(rechts, links);
    z.x = rechts >= links ? haupt.rechts() + kAbstand : bereich.x;
  } else {
    // No side has room: at the edge of the larger one, over part of the main window.
    z.x = rechts >= links ? bereich.rechts() - z.breite : bereich.x;
  }
  return inBereich(z, bereich);
}

}  // namespace el::grafik
