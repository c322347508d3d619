/*
 * Keeps a lesson's command lines. befehl appends a line or, for a keyed change within kPause of
 * the last change, overwrites the last line. The per-control helpers derive the key from the
 * line's kind and the control's name. Every change bumps stand_, which geaendert compares with the
 * saved count.
 */
#include "lektion/aufzeichnung.h"

#include <utility>

#include "lektion/befehlszeile.h"

namespace el::lektion {
namespace {

constexpr std::string_view kKopf = "# entropielabor ";

}  // namespace

void Aufzeichnung::befehl(std::string zeile, std::string_view schluessel, Uhr::time_point jetzt) {
  if (stumm()) return;
  const bool ersetzen = !schluessel.empty() && !zeilen_.empty() && schluessel == schluessel_ &&
                        jetzt - zuletzt_ < kPause;
  if (ersetzen) {
    zeilen_.back() = std::move(zeile);
  } else {
    zeilen_.push_back(std::move(zeile));
  }
  // An empty key is stored too, so a click's line is never replaced. zuletzt_ moves with each
  // change, so a drag without a pause keeps one line.
  schluessel_ = schluessel;
  zuletzt_ = jetzt;
  ++stand_;
}

void Aufzeichnung::nachtragen(std::string_view alt, std::string neu) {
  if (stumm()) return;
  // Searched from the end, so it is the latest line reading alt.
  for (auto z = zeilen_.rbegin(); z != zeilen_.rend(); ++z) {
    if (*z == alt) {
      *z = std::move(neu);
      ++stand_;
      return;
    }
  }
}

void Aufzeichnung::klick(Ctl c) {
  befehl(klickZeile(c));
}

void Aufzeichnung::scroll(Ctl c, int wert, Uhr::time_point jetzt) {
  befehl(scrollZeile(c, wert), "scroll " + std::string(steuerelement(c).name), jetzt);
}

void Aufzeichnung::tippen(Ctl c, std::string_view text, Uhr::time_point jetzt) {
  befehl(typeZeile(c, text), "type " + std::string(steuerelement(c).name), jetzt);
}

void Aufzeichnung::uebernehmen(std::vector<std::string> zeilen) {
  zeilen_ = std::move(zeilen);
  // The first new line never replaces an opened one.
  schluessel_.clear();
  ++stand_;
  gespeichert_ = stand_;
}

std::string Aufzeichnung::dateiText(std::string_view version) const {
  std::string t = kopfzeile(version);
  for (const std::string& z : zeilen_) {
    // The header of an opened lesson is written anew.
    if (istKopfzeile(z)) continue;
    t += z;
    t += '\n';
  }
  return t;
}

std::string kopfzeile(std::string_view version) {
  return std::string(kKopf) + std::string(version) + "\n";
}

bool istKopfzeile(std::string_view zeile) {
  return zeile.starts_with(kKopf);
}

}  // namespace el::lektion
