#include "skript/gedaechtnis_befehle.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "gedaechtnis/auswertung.h"
#include "gedaechtnis/entropien.h"
#include "gedaechtnis/kompression.h"
#include "gedaechtnis/naeherung.h"
#include "skript/woerter.h"
#include "vontext/voreinstellungen.h"
#include "vontext/zaehlung.h"

namespace el {
namespace {

using Json = nlohmann::ordered_json;
using namespace gedaechtnis;

// The first `n` words of `rest` and what follows them.
struct Worte {
  std::vector<std::string_view> worte;
  std::string_view rest;
};
Worte teilen(std::string_view rest, std::size_t n) {
  Worte w;
  const std::vector<Wort> v = woerter(rest, n);
  for (const Wort& x : v) w.worte.push_back(x.text);
  w.rest = v.size() == n ? v.back().rest : std::string_view();
  return w;
}

const char* const kOptionen =
    "OPTION is none of zeichen, zeichen-klein, buchstaben, paare, woerter";

Befehlsantwort entropieBefehl(std::string_view rest) {
  const Worte w = teilen(rest, 2);
  if (w.worte.size() < 2 || w.rest.empty()) return abgelehnt("usage: gedaechtnis NMAX OPTION TEXT");
  const std::optional<std::uint64_t> nmax = ziffernZahl(w.worte[0]);
  if (!nmax || *nmax > kHoechstesN) {
    return abgelehnt("NMAX out of range 0 to " + std::to_string(kHoechstesN));
  }
  const std::optional<vontext::Art> art = vontext::artNachName(w.worte[1]);
  if (!art) return abgelehnt(kOptionen);
  const std::optional<std::string> text = jsonText(w.rest);
  if (!text) return abgelehnt("TEXT is not one JSON string literal");
  const int n = static_cast<int>(*nmax);
  Auswertung a(*art, false, std::max(n, 1));
  a.vorsehen(text->size());
  a.einlesen(*text);
  a.abschliessen();
  if (a.zaehler().laenge() == 0) return abgelehnt("TEXT holds no symbol of that kind");
  Json reihe = Json::array();
  for (const Entropiezeile& e : entropien(a.zaehler(), n)) {
    Json z;
    z["n"] = e.n;
    z["H"] = e.H;
    z["F"] = e.F;
    z["HnN"] = e.HnN ? Json(*e.HnN) : Json(nullptr);
    z["verschieden"] = e.verschieden;
    z["anzahl"] = e.anzahl;
    z["duenn"] = e.duenn;
    z["redundanz"] = e.redundanz ? Json(*e.redundanz) : Json(nullptr);
    reihe.push_back(std::move(z));
  }
  Json j;
  j["kind"] = "gedaechtnis";
  j["symbole"] = a.zaehler().verschieden(1);
  j["reihe"] = std::move(reihe);
  return {std::move(j), std::nullopt};
}

Befehlsantwort naeherungBefehl(std::string_view rest) {
  const Worte w = teilen(rest, 4);
  if (w.worte.size() < 4 || w.rest.empty()) {
    return abgelehnt("usage: naeherung ORDNUNG LAENGE SAAT OPTION TEXT");
  }
  const std::optional<vontext::Art> art = vontext::artNachName(w.worte[3]);
  if (!art) return abgelehnt(kOptionen);
  const bool woerter = art->einheit == vontext::Einheit::Woerter;
  const int von = woerter ? 1 : 0;
  const int bis = woerter ? kHoechsteWortordnung : kHoechsteOrdnung;
  const std::optional<std::uint64_t> ordnung = ziffernZahl(w.worte[0]);
  if (!ordnung || *ordnung < static_cast<std::uint64_t>(von) ||
      *ordnung > static_cast<std::uint64_t>(bis)) {
    return abgelehnt("ORDNUNG out of range " + std::to_string(von) + " to " + std::to_string(bis) +
                     (woerter ? " for woerter" : ""));
  }
  const std::optional<std::uint64_t> laenge = ziffernZahl(w.worte[1]);
  if (!laenge || *laenge > kLaengsteNaeherung) {
    return abgelehnt("LAENGE out of range 0 to " + std::to_string(kLaengsteNaeherung));
  }
  const std::optional<std::uint64_t> saat = ziffernZahl(w.worte[2]);
  if (!saat || *saat > 0xFFFFFFFF) return abgelehnt("SAAT out of range 0 to 4294967295");
  const std::optional<std::string> text = jsonText(w.rest);
  if (!text) return abgelehnt("TEXT is not one JSON string literal");
  const int k = static_cast<int>(*ordnung);
  Auswertung a(*art, false, std::max(k, 1));
  a.vorsehen(text->size());
  a.einlesen(*text);
  a.abschliessen();
  if (a.zaehler().laenge() == 0) return abgelehnt("TEXT holds no symbol of that kind");
  Json j;
  j["kind"] = "naeherung";
  j["text"] = naeherung(a, k, *laenge, static_cast<std::uint32_t>(*saat));
  return {std::move(j), std::nullopt};
}

Befehlsantwort kompressionBefehl(std::string_view rest) {
  if (rest.empty()) return abgelehnt("usage: kompression TEXT");
  const std::optional<std::string> text = jsonText(rest);
  if (!text) return abgelehnt("TEXT is not one JSON string literal");
  // Characters as `vontext zeichen` counts them: CR LF is one line end.
  const std::uint64_t zeichen =
      vontext::zaehlen(*text, vontext::Einheit::Zeichen, vontext::Optionen{}).summe;
  if (zeichen == 0) return abgelehnt("TEXT holds no character");
  // Nothing halts it: it has all sizes (or threw for want of memory).
  const Groessen g = *alleKomprimieren(*text);
  Json bits;
  for (std::size_t i = 0; i < kVerfahren.size(); ++i) {
    bits[std::string(name(kVerfahren[i]))] =
        static_cast<double>(g[i]) * 8 / static_cast<double>(zeichen);
  }
  Json j;
  j["kind"] = "kompression";
  j["bytes"] = text->size();
  j["zeichen"] = zeichen;
  j["bits_pro_zeichen"] = std::move(bits);
  return {std::move(j), std::nullopt};
}

}  // namespace

bool istGedaechtnisBefehl(std::string_view befehl) {
  return befehl == "gedaechtnis" || befehl == "naeherung" || befehl == "kompression";
}

Befehlsantwort gedaechtnisBefehl(std::string_view befehl, std::string_view rest) {
  if (befehl == "gedaechtnis") return entropieBefehl(rest);
  if (befehl == "naeherung") return naeherungBefehl(rest);
  return kompressionBefehl(rest);
}

}  // namespace el
