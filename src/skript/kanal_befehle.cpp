#include "skript/kanal_befehle.h"

#include <cstdint>
#include <vector>

#include "kanal/kanalbild.h"
#include "kanal/uebertragung.h"
#include "skript/woerter.h"
#include "text/konvertierung.h"

namespace el {
namespace {

using Json = nlohmann::ordered_json;

// A probability parameter in the program's number syntax, within [0, 1].
std::optional<double> wahrscheinlichkeit(std::string_view w) {
  if (!kanal::istZahl(w)) return std::nullopt;
  const double d = val(w);
  if (!(d >= 0 && d <= 1)) return std::nullopt;
  return d;
}

}  // namespace

Json kanalJson(const kanal::Kanal& k, const kanal::Kanalbild& b) {
  Json j;
  j["kind"] = "kanal";
  j["name"] = b.titel;
  j["eingaenge"] = k.eingaenge();
  j["ausgaenge"] = k.ausgaenge();
  j["kapazitaet"] = b.kapazitaet.c;
  j["eingabe"] = b.kapazitaet.eingabe;
  j["iterationen"] = b.kapazitaet.iterationen;
  j["konvergiert"] = b.kapazitaet.konvergiert;
  j["geschlossen"] = b.geschlossen ? Json(*b.geschlossen) : Json(nullptr);
  j["eingabe_aus_liste"] = b.eingabe.ausListe;
  j["info"] = {{"HX", b.info.hx},     {"HY", b.info.hy},     {"HXY", b.info.hxy},
               {"HXgY", b.info.hxGy}, {"HYgX", b.info.hyGx}, {"I", b.info.i}};
  return j;
}

Befehlsantwort KanalBefehle::ausfuehren(std::string_view zeile, const Sitzung& s) {
  std::string_view rest = zeile;
  const std::string_view befehl = naechstesWort(rest);
  if (befehl == "kanal") return kanalSetzen(rest, s);
  if (befehl == "sende") return sende(rest);
  if (befehl == "kanalliste") {
    if (!rest.empty()) return abgelehnt("kanalliste takes no arguments");
    if (const grafik::Ablehnung a = labor_.kanalUebernehmen()) return abgelehnt(*a);
    return {Json(), std::nullopt};
  }
  return uebertrage(rest);
}

Befehlsantwort KanalBefehle::kanalSetzen(std::string_view rest, const Sitzung&) {
  const std::string_view art = naechstesWort(rest);
  std::optional<kanal::Kanal> neu;
  const auto antwort = [this]() -> Befehlsantwort {
    return {kanalJson(*labor_.kanal(), *labor_.kanalbild()), std::nullopt};
  };
  if (art.empty()) {
    // The current channel again, with the input of the current list.
    if (!labor_.kanal()) {
      return abgelehnt("no channel yet: usage: kanal bsc|bec|z|symmetrisch|matrix ...");
    }
    return antwort();
  }
  if (art == "bsc" || art == "bec" || art == "z") {
    const std::string_view pw = naechstesWort(rest);
    if (pw.empty() || !rest.empty()) return abgelehnt("usage: kanal " + std::string(art) + " P");
    const std::optional<double> p = wahrscheinlichkeit(pw);
    if (!p) return abgelehnt("P is no number between 0 and 1");
    neu = art == "bsc" ? kanal::bsc(*p) : art == "bec" ? kanal::bec(*p) : kanal::z(*p);
  } else if (art == "symmetrisch") {
    const std::string_view qw = naechstesWort(rest);
    const std::string_view pw = naechstesWort(rest);
    if (pw.empty() || !rest.empty()) return abgelehnt("usage: kanal symmetrisch Q P");
    const std::optional<std::uint64_t> q = ziffernZahl(qw, kanal::kHoechstens);
    if (!q || *q < 2) {
      return abgelehnt("Q is no whole number from 2 to " + std::to_string(kanal::kHoechstens));
    }
    const std::optional<double> p = wahrscheinlichkeit(pw);
    if (!p) return abgelehnt("P is no number between 0 and 1");
    neu = kanal::symmetrisch(static_cast<int>(*q), *p);
  } else if (art == "matrix") {
    const std::optional<std::string> text = jsonText(rest);
    if (!text) return abgelehnt("ROWS is not one JSON string literal");
    // One message per bad row; the channel stays as it was.
    if (const grafik::Ablehnung a = labor_.kanalMatrix(*text)) return abgelehnt(*a);
    return antwort();
  } else {
    return abgelehnt("usage: kanal bsc P | bec E | z P | symmetrisch Q P | matrix \"ROWS\"");
  }
  if (const grafik::Ablehnung a = labor_.kanalSetzen(std::move(*neu))) return abgelehnt(*a);
  return antwort();
}

Befehlsantwort KanalBefehle::sende(std::string_view rest) {
  constexpr const char* kAufruf = "usage: sende ohne|wiederholungN|hamming74 [P] SAAT";
  const std::string_view codeWort = naechstesWort(rest);
  const std::string_view zweites = naechstesWort(rest);
  const std::string_view drittes = naechstesWort(rest);
  if (zweites.empty() || !rest.empty()) return abgelehnt(kAufruf);
  // Two words: through the page's channel; three: P first, BSC(P) becomes the channel.
  const std::string_view pw = drittes.empty() ? std::string_view() : zweites;
  const std::string_view saatWort = drittes.empty() ? zweites : drittes;
  kanal::Code code;
  constexpr std::string_view kWiederholung = "wiederholung";
  if (codeWort == "ohne") {
    code = kanal::kOhne;
  } else if (codeWort == "hamming74") {
    code = kanal::kHamming74;
  } else if (codeWort.starts_with(kWiederholung)) {
    const std::optional<std::uint64_t> n = ziffernZahl(codeWort.substr(kWiederholung.size()), 99);
    if (!n) return abgelehnt(kAufruf);
    code = kanal::wiederholung(static_cast<int>(*n));
  } else {
    return abgelehnt(kAufruf);
  }
  std::optional<double> p;
  if (!pw.empty()) {
    p = wahrscheinlichkeit(pw);
    if (!p) return abgelehnt("P is no number between 0 and 1");
  }
  const std::optional<std::uint64_t> saat = ziffernZahl(saatWort, 0xFFFF'FFFFu);
  if (!saat) return abgelehnt("SAAT is no whole number from 0 to 4294967295");
  const auto s = static_cast<std::uint32_t>(*saat);
  if (const grafik::Ablehnung a = p ? labor_.sendung(code, *p, s) : labor_.sendung(code, s)) {
    return abgelehnt(*a);
  }
  return {Json(), std::nullopt};
}

Befehlsantwort KanalBefehle::uebertrage(std::string_view rest) {
  constexpr const char* kAufruf =
      "usage: uebertrage ohne|wiederholung3|wiederholung5|hamming74 P SAAT \"BITS\"";
  const std::string_view codeWort = naechstesWort(rest);
  const std::string_view pw = naechstesWort(rest);
  const std::string_view saatWort = naechstesWort(rest);
  if (saatWort.empty() || rest.empty()) return abgelehnt(kAufruf);
  kanal::Code code;
  if (codeWort == "ohne") {
    code = kanal::kOhne;
  } else if (codeWort == "wiederholung3") {
    code = kanal::wiederholung(3);
  } else if (codeWort == "wiederholung5") {
    code = kanal::wiederholung(5);
  } else if (codeWort == "hamming74") {
    code = kanal::kHamming74;
  } else {
    return abgelehnt(kAufruf);
  }
  const std::optional<double> p = wahrscheinlichkeit(pw);
  if (!p) return abgelehnt("P is no number between 0 and 1");
  const std::optional<std::uint64_t> saat = ziffernZahl(saatWort, 0xFFFF'FFFFu);
  if (!saat) return abgelehnt("SAAT is no whole number from 0 to 4294967295");
  const std::optional<std::string> bits = jsonText(rest);
  if (!bits) return abgelehnt("BITS is not one JSON string literal");
  if (bits->size() > kHoechstensBits) return abgelehnt("BITS longer than 10000000");
  if (bits->find_first_not_of("01") != std::string::npos) {
    return abgelehnt("BITS holds characters other than 0 and 1");
  }
  kanal::Uebertragung u = kanal::uebertragen(code, *bits, *p, static_cast<std::uint32_t>(*saat));
  Json j;
  j["kind"] = "uebertragung";
  j["gesendet"] = std::move(u.gesendet);
  j["empfangen"] = std::move(u.empfangen);
  j["decodiert"] = std::move(u.decodiert);
  j["kippungen"] = u.kippungen;
  j["korrigiert"] = u.korrigiert;
  j["restfehler"] = u.restfehler;
  j["fuellbits"] = u.fuellbits;
  j["bloecke"] = u.bloecke;
  j["blockfehler"] = u.blockfehler;
  return {std::move(j), std::nullopt};
}

}  // namespace el
