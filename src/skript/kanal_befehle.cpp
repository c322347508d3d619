#include "skript/kanal_befehle.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "kanal/uebertragung.h"
#include "skript/kanal_json.h"
#include "skript/woerter.h"
#include "text/konvertierung.h"

namespace el {
namespace {

using Json = nlohmann::ordered_json;

// A parameter in the program's number syntax; NaN, which the lab refuses as it refuses a
// value outside [0, 1], when the word is no number.
double zahl(std::string_view w) {
  return kanal::istZahl(w) ? val(w) : std::numeric_limits<double>::quiet_NaN();
}

// A whole number of ASCII digits (far beyond any range read as kGanzGrenze); -1, which the
// lab refuses as out of range, when the word is none.
long long ganz(std::string_view w) {
  const std::optional<std::uint64_t> n = ziffernZahl(w);
  if (!n) return -1;
  return static_cast<long long>(std::min<std::uint64_t>(*n, kGanzGrenze));
}

}  // namespace

Befehlsantwort KanalBefehle::ausfuehren(std::string_view zeile) {
  std::string_view rest = zeile;
  const std::string_view befehl = naechstesWort(rest);
  if (befehl == "kanal") return kanalSetzen(rest);
  if (befehl == "sende") return sende(rest);
  if (befehl == "kanalliste") {
    if (!rest.empty()) return abgelehnt("kanalliste takes no arguments");
    if (const grafik::Ablehnung a = labor_.kanalUebernehmen()) return abgelehnt(*a);
    return {};
  }
  return uebertrage(rest);
}

Befehlsantwort KanalBefehle::kanalSetzen(std::string_view rest) {
  grafik::KanalLabor& kanal = labor_.kanal();
  const std::string_view art = naechstesWort(rest);
  grafik::Ablehnung a;
  if (art.empty()) {
    // The current channel again, with the input of the current list.
    if (!kanal.aktuell()) {
      return abgelehnt("no channel yet: usage: kanal bsc|bec|z|symmetrisch|matrix ...");
    }
  } else if (art == "bsc" || art == "bec" || art == "z") {
    const std::string_view pw = naechstesWort(rest);
    if (pw.empty() || !rest.empty()) return abgelehnt("usage: kanal " + std::string(art) + " P");
    a = kanal.vorgabe(art == "bsc"   ? kanal::Art::Bsc
                      : art == "bec" ? kanal::Art::Bec
                                     : kanal::Art::Z,
                      0, zahl(pw));
  } else if (art == "symmetrisch") {
    const std::string_view qw = naechstesWort(rest);
    const std::string_view pw = naechstesWort(rest);
    if (pw.empty() || !rest.empty()) return abgelehnt("usage: kanal symmetrisch Q P");
    a = kanal.vorgabe(kanal::Art::Symmetrisch, ganz(qw), zahl(pw));
  } else if (art == "matrix") {
    std::optional<std::string> text = jsonText(rest);
    if (!text) return abgelehnt("ROWS is not one JSON string literal");
    // One message per bad row; the channel stays as it was.
    a = kanal.matrix(std::move(*text));
  } else {
    return abgelehnt("usage: kanal bsc P | bec E | z P | symmetrisch Q P | matrix \"ROWS\"");
  }
  if (a) return abgelehnt(*a);
  return {kanalJson(labor_.kanalseite()), std::nullopt};
}

Befehlsantwort KanalBefehle::sende(std::string_view rest) {
  constexpr const char* kAufruf = "usage: sende ohne|wiederholungN|hamming74 [P] SAAT";
  const std::string_view codeWort = naechstesWort(rest);
  const std::string_view zweites = naechstesWort(rest);
  const std::string_view drittes = naechstesWort(rest);
  if (zweites.empty() || !rest.empty()) return abgelehnt(kAufruf);
  // Two words: through the page's channel; three: P first, BSC(P) becomes the channel.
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
  grafik::KanalLabor& kanal = labor_.kanal();
  const grafik::Ablehnung a = drittes.empty() ? kanal.sendung(code, ganz(saatWort))
                                              : kanal.sendung(code, zahl(zweites), ganz(saatWort));
  if (a) return abgelehnt(*a);
  return {};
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
  const double p = zahl(pw);
  if (const grafik::Ablehnung a = grafik::wahrscheinlichkeitPruefen(p)) return abgelehnt(*a);
  const long long saat = ganz(saatWort);
  if (const grafik::Ablehnung a = grafik::saatPruefen(saat)) return abgelehnt(*a);
  const std::optional<std::string> bits = jsonText(rest);
  if (!bits) return abgelehnt("BITS is not one JSON string literal");
  if (bits->size() > kHoechstensBits) return abgelehnt("BITS longer than 10000000");
  if (bits->find_first_not_of("01") != std::string::npos) {
    return abgelehnt("BITS holds characters other than 0 and 1");
  }
  kanal::Uebertragung u = kanal::uebertragen(code, *bits, p, static_cast<std::uint32_t>(saat));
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
