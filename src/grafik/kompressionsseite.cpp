/*
 * Builds the whole page "Kompression" for one message: the current code's digits, arithmetic
 * coding with the list's probabilities, LZ78, LZW, n·H, the information and the compressors of
 * gedaechtnis side by side in bits and bits per character, then the first steps of each coder, the
 * decoded texts and a chart of bits per character over prefixes of growing length. The
 * Lesesteuerung is polled between compressors and between chart points; on a stop the page is
 * returned with what it holds so far. Without a list only the hint and the axes are filled.
 */
#include "grafik/kompressionsseite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gedaechtnis/kompression.h"
#include "grafik/arithmetische_nachricht.h"
#include "kompression/arithmetisch.h"
#include "kompression/woerterbuch.h"
#include "kompression/zeichenfolge.h"
#include "nachricht/codieren.h"
#include "nachricht/symbolfolge.h"
#include "text/zahltext.h"
#include "vontext/zeichen.h"

namespace el::grafik {
namespace {

using kompression::Zeichenfolge;

// The bits of the current code's digits (a ternary digit carries ld 3 bits).
double codeBits(const nachricht::Wortliste& w, std::string_view text) {
  const double ziffern = static_cast<double>(nachricht::codieren(w, text, false).ziffern.size());
  // Ternary digits become bits at ld 3 each: 10 digits give 10 × 1.585 ≈ 15.85 bits.
  return w.zweige == 2 ? ziffern : ziffern * std::log2(static_cast<double>(w.zweige));
}

double arithmetischBits(const nachricht::Wortliste& w, std::string_view text) {
  nachricht::Symbolfolge f = nachricht::symbolfolge(w, text);
  // Symbols with p of 0, below 0 or NaN (the test is !(p > 0)) are dropped, since no interval of
  // positive width exists for them.
  std::erase_if(f.positionen, [&](int i) { return !(w.p[static_cast<std::size_t>(i)] > 0); });
  return static_cast<double>(kompression::arithmetischCodieren(w.p, f.positionen).ziffern.size());
}

std::string sichtbar(std::string_view zeichen) {
  return vontext::sichtbarerText(zeichen);
}

std::string erstesZeichen(const std::string& t) {
  if (t.empty()) return t;
  // Cuts at the first cluster boundary after the first byte, so a first character spanning several
  // bytes is kept whole.
  const std::vector<bool> g = vontext::clusterGrenzen(t);
  std::size_t e = 1;
  while (!g[e]) ++e;
  return t.substr(0, e);
}

std::string bitsText(double bits, bool ganz) {
  // Whole counts are printed as integers, the others as decimal figures.
  return ganz ? std::to_string(static_cast<std::uint64_t>(bits)) : zahlText(bits);
}

// The first steps of LZ78: each pair's phrase, the pair and the entry it adds.
std::vector<Phrasenschritt> lz78Schritte(const Zeichenfolge& z, const kompression::Lz78& l) {
  std::vector<Phrasenschritt> s;
  // Entry 0 is the empty phrase; each pair adds its phrase, so for "abab" the pairs (0, a), (0,
  // b), (1, b) give the entries 1: a, 2: b, 3: ab.
  std::vector<std::string> phrasen{""};
  for (std::size_t i = 0; i < l.paare.size() && i < kKompressionsSchritte; ++i) {
    const kompression::Lz78Paar& p = l.paare[i];
    const bool mitZeichen = p.zeichen != kompression::kKeinZeichen;
    const std::string zeichen = mitZeichen ? sichtbar(z.alphabet[p.zeichen]) : "";
    Phrasenschritt ps;
    ps.phrase = phrasen[p.phrase] + zeichen;
    // A pair without a character, which ends the input inside a known phrase, shows "–" and adds
    // no entry.
    ps.ausgabe = "(" + std::to_string(p.phrase) + ", " + (mitZeichen ? zeichen : "–") + ")";
    if (mitZeichen) ps.eintrag = std::to_string(phrasen.size()) + ": " + ps.phrase;
    ps.schattierung = static_cast<int>(i % 2);
    phrasen.push_back(ps.phrase);
    s.push_back(std::move(ps));
  }
  return s;
}

// The first steps of LZW: each code's phrase, the code, and the entry it adds (that
// phrase and the next phrase's first character).
std::vector<Phrasenschritt> lzwSchritte(const Zeichenfolge& z, const kompression::Lzw& l) {
  std::vector<Phrasenschritt> s;
  std::vector<std::string> eintraege;
  for (const std::string& c : z.alphabet) eintraege.push_back(sichtbar(c));
  const std::size_t k = z.alphabet.size();
  const auto phrase = [&](std::uint32_t code, const std::string& vorige) {
    // A code not yet listed is the entry being defined: the previous phrase and its own
    // first character.
    return code < eintraege.size() ? eintraege[code] : vorige + erstesZeichen(vorige);
  };
  std::string vorige;
  // The loop runs one step past the shown ones, so the last shown step still gets its entry from
  // the following code before the break below.
  for (std::size_t i = 0; i < l.codes.size() && i <= kKompressionsSchritte; ++i) {
    const std::string p = phrase(l.codes[i], vorige);
    if (i > 0) {
      // The previous step's entry: its phrase and this phrase's first character.
      eintraege.push_back(vorige + erstesZeichen(p));
      // New codes follow the k single characters: for alphabet {a, b} and "abab" the codes 0, 1, 2
      // give the entries 2: ab and 3: ba.
      s.back().eintrag = std::to_string(k + i - 1) + ": " + eintraege.back();
    }
    if (i == kKompressionsSchritte) break;
    s.push_back({p, std::to_string(l.codes[i]), "", static_cast<int>(i % 2)});
    vorige = p;
  }
  return s;
}

}  // namespace

Kompressionsseite kompressionsseite(const std::optional<nachricht::Wortliste>& liste,
                                    const std::string& nachricht,
                                    std::optional<std::pair<double, int>> bestesF,
                                    const Lesesteuerung* steuerung) {
  // Without a Lesesteuerung, as in a direct call, the computation is never stopped.
  const auto gestoppt = [steuerung] { return steuerung != nullptr && steuerung->stopp; };
  Kompressionsseite s;
  s.aktiv = liste.has_value();
  s.berechnet = true;
  s.hinweis = s.aktiv ? "Die Nachricht der Seite „Nachricht“, arithmetisch mit den "
                        "Wahrscheinlichkeiten der Liste und mit LZ78 und LZW codiert."
                      : "Kein aktueller Code: eine Codierungsart wählen.";
  s.nachricht = nachricht;
  // Axes for a page without data; the chart's own ranges replace them at the end.
  s.x = {1, 10, 0, "Länge des Anfangs (Zeichen)"};
  s.y = {0, 8, 0, "Bits pro Zeichen"};
  if (!liste) return s;
  const nachricht::Wortliste& w = *liste;

  const Zeichenfolge z = kompression::zeichenfolge(nachricht);
  const std::size_t zeichen = z.folge.size();
  const ArithmetischeNachricht a = arithmetischeNachricht(w, nachricht, kKompressionsSchritte);
  const kompression::Lz78 l78 = kompression::lz78Codieren(z.folge, z.alphabet.size());
  const kompression::Lzw lw = kompression::lzwCodieren(z.folge, z.alphabet.size());
  const double code = codeBits(w, nachricht);
  const double h = nachricht::entropie(w);
  const double n = static_cast<double>(a.code.symbole);

  // The table: bits and bits per character.
  s.spalten = {"Verfahren", "Bits", "Bits pro Zeichen"};
  const auto zeile = [&](std::string name, double bits, bool ganz) {
    s.zeilen.push_back({std::move(name), bitsText(bits, ganz),
                        zeichen > 0 ? zahlText(bits / static_cast<double>(zeichen)) : "–"});
  };
  zeile(w.zweige == 2 ? "Code (Ziffern)" : "Code (Ziffern · ld 3)", code, w.zweige == 2);
  zeile("Arithmetisch", static_cast<double>(a.code.ziffern.size()), true);
  zeile("LZ78", static_cast<double>(l78.laenge), true);
  zeile("LZW", static_cast<double>(lw.laenge), true);
  zeile("n·H", n * h, false);
  zeile("I = −Σ ld p", a.code.information, false);
  if (bestesF) {
    zeile("F" + std::to_string(bestesF->second) + " (Gedächtnis) · Zeichen",
          bestesF->first * static_cast<double>(zeichen), false);
  }
  for (const gedaechtnis::Verfahren v : gedaechtnis::kVerfahren) {
    // A stop here leaves the summary, the steps and the chart empty.
    if (gestoppt()) return s;
    // A compressor that gives nothing gets no row; bytes count as 8 bits each.
    if (const auto k = gedaechtnis::komprimieren(v, nachricht)) {
      const std::string_view stufe = v == gedaechtnis::Verfahren::Zstd ? " -19" : " -9";
      zeile(std::string(gedaechtnis::name(v)) + std::string(stufe),
            static_cast<double>(k->size() * 8), true);
    }
  }
  s.satz = std::to_string(a.code.symbole) + " Symbole, " + std::to_string(a.unbekannt) +
           " unbekannt; I = " + zahlText(a.code.information) + " Bit, n·H = " + zahlText(n * h) +
           " Bit; arithmetisch höchstens ⌈I⌉ + 1 Bit" +
           (a.code.genau ? " (exakt gerechnet)." : " (62-Bit-Fenster).");

  // Steps.
  std::vector<double> summe(w.p.size() + 1, 0);
  // Running sums give each symbol its interval, with negative p counted as 0: p = {0.5, 0.3, 0.2}
  // gives summe {0, 0.5, 0.8, 1}, so symbol 1 spans 0.5 to 0.8.
  for (std::size_t i = 0; i < w.p.size(); ++i) summe[i + 1] = summe[i] + std::max(0.0f, w.p[i]);
  for (const kompression::Intervallschritt& i : a.code.schritte) {
    const auto u = static_cast<std::size_t>(i.position);
    s.intervalle.push_back({w.symbole[u], i.unten, i.oben, summe[u], summe[u + 1], i.untenZiffern,
                            i.obenZiffern, i.sicher});
  }
  s.bruch = "0." + a.code.ziffern;
  // Without digits the fraction shows "0" rather than "0.".
  if (a.code.ziffern.empty()) s.bruch = "0";
  s.arithmetischZurueck = a.zurueck;
  s.lz78 = lz78Schritte(z, l78);
  s.lzw = lzwSchritte(z, lw);
  // A failed decoding shows as an empty text.
  s.lz78Zurueck = kompression::text(
      z, kompression::lz78Decodieren(l78.paare).value_or(std::vector<std::uint32_t>{}));
  s.lzwZurueck = kompression::text(z, kompression::lzwDecodieren(lw.codes, z.alphabet.size())
                                          .value_or(std::vector<std::uint32_t>{}));
  // Set when any coder has more steps than the page lists.
  s.gekuerzt = a.code.symbole > kKompressionsSchritte || l78.paare.size() > kKompressionsSchritte ||
               lw.codes.size() > kKompressionsSchritte;

  // The chart: prefixes of geometrically growing length.
  s.entropie = zeichen > 0 ? n * h / static_cast<double>(zeichen) : h;
  s.hName = "H = " + zahlText(s.entropie) + " Bit/Zeichen";
  if (bestesF) {
    s.bestesF = bestesF->first;
    s.fName = "F" + std::to_string(bestesF->second) + " = " + zahlText(bestesF->first);
  }
  s.kurven = {{w.zweige == 2 ? "Code" : "Code (ternär)", {}},
              {"Arithmetisch", {}},
              {"LZ78", {}},
              {"LZW", {}}};
  // The y axis reaches at least H and the best F so that their lines stay inside.
  double oben = std::max(s.entropie, s.bestesF.value_or(0));
  for (std::size_t j = 0; j < kPraefixPunkte && zeichen > 0; ++j) {
    if (gestoppt()) return s;
    const double t = static_cast<double>(j + 1) / static_cast<double>(kPraefixPunkte);
    // Prefix lengths grow geometrically up to the whole message: 100 characters and 4 points give
    // round(100^0.25) = 3, then 10, 32 and 100.
    const auto m =
        static_cast<std::size_t>(std::llround(std::pow(static_cast<double>(zeichen), t)));
    // Short messages round several points to the same length; only strictly longer prefixes are
    // kept.
    if (m == 0 || (!s.praefixe.empty() && static_cast<double>(m) <= s.praefixe.back())) continue;
    const std::vector<std::uint32_t> anfang(z.folge.begin(),
                                            z.folge.begin() + static_cast<std::ptrdiff_t>(m));
    const std::string text = kompression::text(z, anfang);
    const double md = static_cast<double>(m);
    s.praefixe.push_back(md);
    s.kurven[0].werte.push_back(codeBits(w, text) / md);
    s.kurven[1].werte.push_back(arithmetischBits(w, text) / md);
    s.kurven[2].werte.push_back(
        static_cast<double>(kompression::lz78Codieren(anfang, z.alphabet.size()).laenge) / md);
    s.kurven[3].werte.push_back(
        static_cast<double>(kompression::lzwCodieren(anfang, z.alphabet.size()).laenge) / md);
    for (const Kurve& k : s.kurven) oben = std::max(oben, k.werte.back());
  }
  // At least 10 characters wide, so a short message still has a usable x axis.
  s.x = {1, std::max(10.0, static_cast<double>(zeichen)), 0, "Länge des Anfangs (Zeichen)"};
  // Adds a margin above the highest value: 2.7 gives ceil(3.2) = 4, and 3.0 gives 4 too.
  s.y = {0, std::ceil(oben + 0.5), 0, "Bits pro Zeichen"};
  return s;
}

}  // namespace el::grafik
