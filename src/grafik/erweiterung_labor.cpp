#include "grafik/erweiterung_labor.h"

#include <algorithm>
#include <cstdint>

#include "erweiterung/erweiterung.h"
#include "erweiterung/erweiterungsbild.h"
#include "erweiterung/kennlinie.h"
#include "grafik/seiten.h"

namespace el::grafik {

Ablehnung ErweiterungLabor::kWaehlen(long long k) {
  if (Ablehnung a = u_.erreichbar()) return a;
  const Sitzung& s = u_.sitzung();
  const int n = s.Letzter + 1;
  const int hoechstes = erweiterung::hoechstesK(n);
  if (hoechstes < 2) {
    return "a list of " + std::to_string(n) + " symbols has no extension of at most 256 symbols";
  }
  if (k < 2 || k > hoechstes) return "K out of range 2 to " + std::to_string(hoechstes);
  kWahl_ = static_cast<int>(k);
  return std::nullopt;
}

Ablehnung ErweiterungLabor::erweitern() {
  // The chosen k, checked against the list as it is now.
  if (Ablehnung a = kWaehlen(kWahl_)) return a;
  const Sitzung& s = u_.sitzung();
  bool positiv = false;
  for (const int r : gelistet(s)) positiv = positiv || s.Wahrsch[r][0] > 0;
  if (!positiv) return "the list has no positive probability";
  // The lines go where typed lines go: they must fit the bound of an entry.
  const std::size_t grenze = u_.zeilenGrenze();
  const std::optional<std::string> zeilen = erweiterung::erweiterungsZeilen(s, kWahl_, grenze);
  if (!zeilen) {
    return "the extension's lines would take " +
           std::to_string(erweiterung::zeilenGroesse(s, kWahl_)) +
           " bytes, more than the line limit of " + std::to_string(grenze) + " bytes";
  }
  return u_.eingeben(*zeilen);
}

Erweiterungsseite ErweiterungLabor::seite() {
  const Sitzung& s = u_.sitzung();
  std::vector<std::pair<std::string, float>> liste;
  for (const int r : gelistet(s)) liste.emplace_back(s.Zeichen[r][0], s.Wahrsch[r][0]);
  if (!figuren_ || liste != liste_) {
    liste_ = std::move(liste);
    figuren_ = erweiterungsseite(erweiterung::erweiterungsbild(erweiterung::kennlinie(s)),
                                 erweiterung::hoechstesK(s.Letzter + 1));
    ++berechnet_;
  }
  Erweiterungsseite e = *figuren_;
  bedienung(e);
  return e;
}

Erweiterungsseite ErweiterungLabor::ohneKennlinie() {
  Erweiterungsseite e;
  e.hoechstesK = erweiterung::hoechstesK(u_.sitzung().Letzter + 1);
  bedienung(e);
  return e;
}

void ErweiterungLabor::bedienung(Erweiterungsseite& e) {
  const Sitzung& s = u_.sitzung();
  kWahl_ = std::clamp(kWahl_, 2, std::max(2, e.hoechstesK));
  e.kWahl = kWahl_;
  e.erweitern = e.hoechstesK >= 2 && !u_.erreichbar() && u_.hatEingabeweg();
  e.zuGross.clear();
  if (e.erweitern) {
    // Counted from the numbers alone, without building the lines.
    const std::uint64_t groesse = erweiterung::zeilenGroesse(s, kWahl_);
    const std::size_t grenze = u_.zeilenGrenze();
    if (groesse > grenze) {
      const auto mb = [](std::uint64_t b) { return std::to_string((b + 500'000) / 1'000'000); };
      e.zuGross = "Die " + std::to_string(kWahl_) +
                  ". Erweiterung ist zu gro\u00DF: ihre Zeilen w\u00E4ren etwa " + mb(groesse) +
                  " MB lang, erlaubt sind " + mb(grenze) + " MB.";
    }
  }
}

}  // namespace el::grafik
