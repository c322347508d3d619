#include "vontext/voreinstellungen.h"

#include "vontext/eingabezeilen.h"
#include "vontext/schalter.h"

namespace el::vontext {

namespace {

std::optional<Art> grundart(std::string_view name) {
  if (name == "zeichen") return Art{Einheit::Zeichen, Optionen{}};
  if (name == "zeichen-klein") return Art{Einheit::Zeichen, Optionen{.klein = true}};
  if (name == "buchstaben") {
    return Art{Einheit::Zeichen,
               Optionen{.klein = true, .nurBuchstaben = true, .leerzeichen = false}};
  }
  if (name == "paare") return Art{Einheit::Paare, Optionen{}};
  if (name == "woerter") return Art{Einheit::Woerter, Optionen{}};
  return std::nullopt;
}

}  // namespace

std::optional<Art> artNachName(std::string_view name) {
  const std::size_t plus = name.find('+');
  std::optional<Art> art = grundart(name.substr(0, plus));
  // "+switch" turns a switch on, e.g. "zeichen+codepunkte".
  for (std::size_t i = plus; art && i != std::string_view::npos;) {
    const std::size_t naechstes = name.find('+', i + 1);
    const std::optional<Schalter> s = schalterNachName(name.substr(i + 1, naechstes - i - 1));
    if (!s) return std::nullopt;
    art->optionen.*(s->feld) = true;
    i = naechstes;
  }
  return art;
}

std::string zeilenAusTabelle(const Haeufigkeiten& h) {
  const Haeufigkeiten gefaltet = mitRest(h);
  std::vector<Posten> posten;
  posten.reserve(gefaltet.liste.size());
  for (const Haeufigkeit& x : gefaltet.liste) {
    posten.push_back({x.symbol, static_cast<double>(x.anzahl)});
  }
  return eingabezeilen(posten);
}

std::string zeilenAusText(std::string_view text, const Art& art) {
  Zaehlung z(art.einheit, art.optionen);
  z.einlesen(text);
  z.abschliessen();
  return zeilenAusTabelle(z.ergebnisMitRest());
}

}  // namespace el::vontext
