// Fuzz target: counting a text fed in pieces. The first byte chooses what a symbol is
// (characters, pairs, words) and the three options; the rest is the text. Properties:
// the text cut in two at every offset, and fed one byte a piece, counts exactly as in one
// piece (the cut may fall inside a UTF-8 sequence or between CR and LF); the table is in
// its order (count descending, then byte order) with distinct symbols and the counts
// adding up to the total; the fold into "Rest" keeps at most 256 rows and the total; a
// finished text leaves nothing behind for the next one (the cuts share one count).
// scripts/fuzz.sh keeps inputs of this target short: every input is counted once per
// offset.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "vontext/haeufigkeiten.h"
#include "vontext/zaehlung.h"

namespace {

using namespace el::vontext;

[[noreturn]] void verletzt(const std::string& was) {
  std::fprintf(stderr, "property violated: %s\n", was.c_str());
  std::abort();
}

bool gleich(const Haeufigkeiten& a, const Haeufigkeiten& b) {
  return a.summe == b.summe && a.liste == b.liste;
}

// a holds k times the counts of b, symbol by symbol in the same order.
bool vielfaches(const Haeufigkeiten& a, const Haeufigkeiten& b, std::uint64_t k) {
  if (a.summe != k * b.summe || a.liste.size() != b.liste.size()) return false;
  for (std::size_t i = 0; i < a.liste.size(); ++i) {
    if (a.liste[i].symbol != b.liste[i].symbol || a.liste[i].anzahl != k * b.liste[i].anzahl)
      return false;
  }
  return true;
}

void ordnungPruefen(const Haeufigkeiten& h, const char* was) {
  std::uint64_t summe = 0;
  std::set<std::string_view> gesehen;
  for (std::size_t i = 0; i < h.liste.size(); ++i) {
    const Haeufigkeit& x = h.liste[i];
    if (x.anzahl == 0) verletzt(std::string(was) + ": a count of 0");
    if (!gesehen.insert(x.symbol).second) verletzt(std::string(was) + ": symbol twice");
    summe += x.anzahl;
    if (i > 0) {
      const Haeufigkeit& v = h.liste[i - 1];
      if (v.anzahl < x.anzahl || (v.anzahl == x.anzahl && v.symbol >= x.symbol))
        verletzt(std::string(was) + ": out of order at " + std::to_string(i));
    }
  }
  if (summe != h.summe) verletzt(std::string(was) + ": counts do not add up to the total");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const Einheit einheit = static_cast<Einheit>(data[0] % 3);
  const Optionen optionen{.klein = (data[0] & 4) != 0,
                          .nurBuchstaben = (data[0] & 8) != 0,
                          .leerzeichen = (data[0] & 16) != 0};
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const Haeufigkeiten ganz = zaehlen(text, einheit, optionen);
  ordnungPruefen(ganz, "whole");
  const Haeufigkeiten gefaltet = mitRest(ganz);
  if (gefaltet.liste.size() > kHoechstens || gefaltet.summe != ganz.summe)
    verletzt("the fold into Rest");
  if (ganz.liste.size() <= kHoechstens && !gleich(gefaltet, ganz))
    verletzt("the fold changed a table of at most 256 symbols");

  // One count for all cuts (its ICU iterators and buffers made once): each finished text
  // adds to the counts, so after the text cut at every offset it holds text.size() + 1
  // times the whole's. The table is built once at the end; only when it differs is each
  // cut counted alone, to name the first that goes wrong.
  Zaehlung geschnitten(einheit, optionen);
  for (std::size_t schnitt = 0; schnitt <= text.size(); ++schnitt) {
    geschnitten.einlesen(text.substr(0, schnitt));
    geschnitten.einlesen(text.substr(schnitt));
    geschnitten.abschliessen();
  }
  if (!vielfaches(geschnitten.ergebnis(), ganz, text.size() + 1)) {
    for (std::size_t schnitt = 0; schnitt <= text.size(); ++schnitt) {
      Zaehlung z(einheit, optionen);
      z.einlesen(text.substr(0, schnitt));
      z.einlesen(text.substr(schnitt));
      z.abschliessen();
      if (!gleich(z.ergebnis(), ganz)) verletzt("cut at " + std::to_string(schnitt) + " differs");
    }
    verletzt("the cuts counted one after another differ");
  }
  Zaehlung z(einheit, optionen);
  for (std::size_t i = 0; i < text.size(); ++i) z.einlesen(text.substr(i, 1));
  z.abschliessen();
  if (!gleich(z.ergebnis(), ganz)) verletzt("one byte a piece differs");
  if (z.gelesen() != text.size()) verletzt("bytes fed");
  return 0;
}
