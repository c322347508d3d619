#include "skript/austext_befehle.h"

#include <cctype>
#include <vector>

#include "lektion/pruefsumme.h"
#include "skript/woerter.h"
#include "vontext/auswahl.h"
#include "vontext/proben.h"

namespace el {
namespace {

using Json = nlohmann::ordered_json;

// The next word and what follows it after the separators.
std::pair<std::string_view, std::string_view> wortUndRest(std::string_view z) {
  const std::string_view w = naechstesWort(z);
  return {w, z};
}

bool istSha256(std::string_view h) {
  if (h.size() != 64) return false;
  for (char c : h) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool gleichOhneFall(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string namenListe(const std::vector<std::string>& namen) {
  std::string s;
  for (std::size_t i = 0; i < namen.size(); ++i) {
    if (i > 0) s += i + 1 == namen.size() ? " or " : ", ";
    s += namen[i];
  }
  return s;
}

constexpr const char* kNutzung =
    "usage: austext probe NAME|eigener, text TEXT, datei PATH [sha256 HEX], symbol KIND, "
    "option NAME an|aus, abbrechen or uebernehmen";

}  // namespace

Befehlsantwort ausTextAusfuehren(grafik::GrafikSitzung& labor, std::string_view args,
                                 bool nurMitPruefsumme) {
  grafik::AusTextQuelle& quelle = labor.ausText();
  const auto [was, rest] = wortUndRest(args);
  grafik::Ablehnung a;
  if (was == "probe") {
    if (rest == "eigener") {
      a = quelle.probeWaehlen(0);
    } else {
      const std::optional<std::string> name = jsonText(rest);
      if (!name) return abgelehnt("NAME is not one JSON string literal (or the word eigener)");
      const std::vector<vontext::Probe>& p = vontext::proben();
      std::size_t i = 0;
      while (i < p.size() && p[i].name != *name) ++i;
      if (i == p.size()) {
        std::vector<std::string> namen;
        for (const vontext::Probe& x : p) namen.push_back(Json(x.name).dump());
        return abgelehnt("NAME is none of " + namenListe(namen));
      }
      a = quelle.probeWaehlen(static_cast<int>(i + 1));
    }
  } else if (was == "text") {
    std::optional<std::string> text = jsonText(rest);
    if (!text) return abgelehnt("TEXT is not one JSON string literal");
    a = quelle.textSetzen(std::move(*text));
  } else if (was == "datei") {
    // PATH, optionally followed by `sha256 HEX`: the file must still be the one recorded.
    const auto [literal, nachher] = literalUndRest(rest);
    const std::optional<std::string> pfad = jsonText(literal);
    if (!pfad || pfad->empty()) return abgelehnt("PATH is not one non-empty JSON string literal");
    if (nachher.empty() && nurMitPruefsumme) {
      return abgelehnt(
          "a lesson reads a file only with its checksum: austext datei PATH sha256 HEX");
    }
    if (!nachher.empty()) {
      const auto [wort, hex] = wortUndRest(nachher);
      if (wort != "sha256" || !istSha256(hex)) {
        return abgelehnt("usage: austext datei PATH [sha256 HEX] (HEX: 64 hex digits)");
      }
      const std::optional<std::string> ist = lektion::sha256Datei(*pfad);
      if (!ist)
        return abgelehnt("file " + Json(*pfad).dump() +
                         " is missing, no regular file or cannot be read");
      if (!gleichOhneFall(*ist, hex)) {
        return abgelehnt("file " + Json(*pfad).dump() +
                         " changed since it was recorded (SHA-256 differs)");
      }
    }
    a = quelle.dateiLesen(*pfad);
  } else if (was == "symbol") {
    const std::optional<std::size_t> e = vontext::einheitIndex(rest);
    if (!e) {
      std::vector<std::string> namen;
      for (const vontext::Einheitwahl& x : vontext::einheiten()) namen.emplace_back(x.name);
      return abgelehnt("KIND is none of " + namenListe(namen));
    }
    a = quelle.einheitWaehlen(static_cast<int>(*e));
  } else if (was == "option") {
    const auto [name, wert] = wortUndRest(rest);
    const std::optional<std::size_t> s = vontext::schalterIndex(name);
    if (!s) {
      std::vector<std::string> namen;
      for (const vontext::Schalter& x : vontext::schalter()) namen.emplace_back(x.name);
      return abgelehnt("NAME is none of " + namenListe(namen));
    }
    if (wert != "an" && wert != "aus") return abgelehnt("usage: austext option NAME an|aus");
    a = quelle.schalterSetzen(*s, wert == "an");
  } else if (was == "abbrechen") {
    if (!rest.empty()) return abgelehnt("abbrechen takes no arguments");
    a = quelle.abbrechen();
  } else if (was == "uebernehmen") {
    if (!rest.empty()) return abgelehnt("uebernehmen takes no arguments");
    a = labor.ausTextUebernehmen();
  } else {
    return abgelehnt(kNutzung);
  }
  if (a) return abgelehnt(*a);
  labor.sofortAusfuehren();
  return {};
}

Json ausTextJson(const grafik::AusTextModell& m) {
  Json j;
  j["titel"] = m.titel;
  j["probe"] = m.proben.at(static_cast<std::size_t>(m.probe));
  j["quelle"] = m.quelle;
  j["symbol"] = m.einheiten.at(static_cast<std::size_t>(m.einheit));
  Json schalter = Json::object();
  for (const grafik::AusTextSchalterBild& s : m.schalter) {
    schalter[s.name] = {{"an", s.an}, {"aktiv", s.aktiv}};
  }
  j["optionen"] = std::move(schalter);
  j["datei"] = m.datei;
  Json zeilen = Json::array();
  for (const vontext::Tabellenzeile& z : m.zeilen) {
    zeilen.push_back({{"symbol", z.symbol}, {"anzahl", z.anzahl}, {"anteil", z.anteil}});
  }
  j["tabelle"] = std::move(zeilen);
  j["summe"] = m.summe;
  j["hinweis"] = m.hinweis;
  j["fehler"] = m.fehler;
  j["uebernehmen"] = m.uebernehmenAktiv;
  return j;
}

}  // namespace el
