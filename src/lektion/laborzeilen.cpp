/*
 * Spells the picture window's and the dialog's actions as driver command lines. Numbers go through
 * zahlText and free text through jsonLiteral, which escapes line breaks so each command stays on
 * one line.
 */
#include "lektion/laborzeilen.h"

#include <array>
#include <charconv>

#include "lektion/befehlszeile.h"
#include "vontext/auswahl.h"
#include "vontext/proben.h"

namespace el::lektion {

std::string zahlText(double x) {
  std::array<char, 32> p{};
  // to_chars without a format gives the shortest form that reads back to x, such as 0.1 for 0.1.
  // The longest such form, 24 chars, fits the buffer.
  const auto [ende, fehler] = std::to_chars(p.data(), p.data() + p.size(), x);
  (void)fehler;
  return {p.data(), ende};
}

std::string seiteZeile(grafik::Seite s) {
  return "seite " + std::string(grafik::seitenName(s));
}

std::string schrittZeile(std::string_view was) {
  return "schritt " + std::string(was);
}

std::string nachrichtZeile(std::string_view text) {
  return "nachricht " + jsonLiteral(text);
}

std::string decodiereZeile(std::string_view ziffern) {
  return "decodiere " + jsonLiteral(ziffern);
}

std::string leseschrittZeile(int n) {
  return "leseschritt " + std::to_string(n);
}

std::string kWahlZeile(int k) {
  return "kwahl " + std::to_string(k);
}

std::string erweiterungZeile(int k) {
  return "erweiterung " + std::to_string(k);
}

std::string kanalVorgabeZeile(kanal::Art art, int q, double p) {
  switch (art) {
    case kanal::Art::Bsc:
      return "kanal bsc " + zahlText(p);
    case kanal::Art::Bec:
      return "kanal bec " + zahlText(p);
    case kanal::Art::Z:
      return "kanal z " + zahlText(p);
    case kanal::Art::Symmetrisch:
    case kanal::Art::Matrix:
      break;
  }
  // Symmetrisch and Matrix both leave the switch and get this line; q is read only here.
  return "kanal symmetrisch " + std::to_string(q) + " " + zahlText(p);
}

std::string kanalMatrixZeile(std::string_view zeilen) {
  return "kanal matrix " + jsonLiteral(zeilen);
}

std::string kanallisteZeile() {
  return "kanalliste";
}

namespace {
std::string codeWort(kanal::Code c) {
  // The repetition count is part of the word: n = 3 gives wiederholung3. Any other kind gives
  // ohne.
  if (c.art == kanal::Code::Art::Wiederholung) return "wiederholung" + std::to_string(c.n);
  if (c.art == kanal::Code::Art::Hamming74) return "hamming74";
  return "ohne";
}
}  // namespace

std::string sendeZeile(kanal::Code c, std::uint32_t saat) {
  return "sende " + codeWort(c) + " " + std::to_string(saat);
}

std::string sendeZeile(kanal::Code c, double p, std::uint32_t saat) {
  return "sende " + codeWort(c) + " " + zahlText(p) + " " + std::to_string(saat);
}

std::string gedaechtnisZeile(std::string_view feld, long long wert) {
  return "gedaechtnisseite " + std::string(feld) + " " + std::to_string(wert);
}

std::string neuZiehenZeile() {
  return "gedaechtnisseite neu";
}

std::string probeZeile(int index) {
  const auto& p = vontext::proben();
  // index counts from 1 into proben(). Zero, a negative number or any number beyond the list names
  // the own text.
  if (index <= 0 || static_cast<std::size_t>(index) > p.size()) return "austext probe eigener";
  return "austext probe " + jsonLiteral(p[static_cast<std::size_t>(index) - 1].name);
}

std::string ausTextZeile(std::string_view text) {
  return "austext text " + jsonLiteral(text);
}

std::string dateiZeile(std::string_view pfad, std::string_view sha256) {
  std::string z = "austext datei " + jsonLiteral(pfad);
  // The hash follows unquoted and only when given; without one, the line holds the path alone.
  if (!sha256.empty()) z += " sha256 " + std::string(sha256);
  return z;
}

std::string symbolZeile(int index) {
  // at throws std::out_of_range for an index outside einheiten(), including a negative one after
  // the cast.
  return "austext symbol " +
         std::string(vontext::einheiten().at(static_cast<std::size_t>(index)).name);
}

std::string optionZeile(std::size_t index, bool an) {
  return "austext option " + std::string(vontext::schalter().at(index).name) +
         (an ? " an" : " aus");
}

std::string uebernehmenZeile() {
  return "austext uebernehmen";
}

}  // namespace el::lektion
