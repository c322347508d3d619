#include "vontext/auswahl.h"

namespace el::vontext {

const std::vector<EinheitWahl>& einheiten() {
  static const std::vector<EinheitWahl> e = {
      {"zeichen", "Zeichen", Einheit::Zeichen},
      {"paare", "Zeichenpaare", Einheit::Paare},
      {"woerter", "Wörter", Einheit::Woerter},
  };
  return e;
}

const std::vector<SchalterWahl>& schalter() {
  static const std::vector<SchalterWahl> s = {
      {"klein", "Groß- und Kleinbuchstaben zusammen", &Optionen::klein, false},
      {"buchstaben", "Nur Buchstaben", &Optionen::nurBuchstaben, true},
      {"leerzeichen", "Leerzeichen als eigenes Symbol", &Optionen::leerzeichen, true},
  };
  return s;
}

std::optional<std::size_t> einheitNachName(std::string_view name) {
  for (std::size_t i = 0; i < einheiten().size(); ++i) {
    if (einheiten()[i].name == name) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> schalterWahlNachName(std::string_view name) {
  for (std::size_t i = 0; i < schalter().size(); ++i) {
    if (schalter()[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace el::vontext
