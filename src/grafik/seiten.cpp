/*
 * Turns figures computed elsewhere into page descriptions for the distribution chart, the code
 * tree, the message page and the block-length chart. Each function fills a page struct with
 * titles, axis ranges, labels, texts and button flags from its arguments alone, and keeps no state
 * between calls. The helper aufgerundet sets the top of value axes with a small tolerance, and bit
 * adds the unit to figure texts.
 */
#include "grafik/seiten.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "erweiterung/codes.h"
#include "grafik/wald.h"
#include "text/zahltext.h"

namespace el::grafik {
namespace {

// The smallest multiple of `schritt` at or above x (x a little above a multiple stays
// there: the factor above it already gives room).
double aufgerundet(double x, double schritt) {
  // The tolerance keeps a value that rounding lifted barely above a multiple from gaining a whole
  // step: aufgerundet(0.30000000004, 0.1) gives about 0.3, not 0.4.
  return std::ceil(x / schritt - 1e-9) * schritt;
}

std::string bit(const std::string& t) {
  return t + " bit";
}

}  // namespace

std::string gewichtText(double p) {
  return zahlText(p);
}

Verteilungsseite verteilungsseite(const Verteilungsbild& v) {
  Verteilungsseite s;
  s.bild = v;
  // Without bars, the page carries only the hint, with no axes or series.
  if (v.balken.empty()) {
    s.hinweis = "Keine Zeichen gelistet.";
    return s;
  }
  // A fitted power law switches to a log-log view whose axis ranges come from the fit; the third
  // axis field, used elsewhere as the label step, is 0 here.
  if (const auto& a = v.anpassung) {
    s.titel =
        "log-log: p = A·k^b; Texttemperatur −1/b = " + a->temperaturText + "; r² = " + a->r2Text;
    s.benannt = false;
    s.x = {a->x.von, a->x.bis, 0, "Rang k"};
    s.y = {a->y.von, a->y.bis, 0, "p"};
    s.punkteName = "p nach Rang k";
    s.modellName = "A·k^b, A = " + a->aText + ", b = " + a->bText;
    return s;
  }
  s.titel = "Wahrscheinlichkeit p und Entropieterm −p·ld p nach Rang";
  const int n = static_cast<int>(v.balken.size());
  // Bars get one named category each only up to kBenannteRaenge ranks; above that the x axis
  // counts ranks.
  s.benannt = n <= kBenannteRaenge;
  // Starting from the largest entropy term lets the axis also hold the line at maxTerm.
  double hoechster = static_cast<double>(v.maxTerm);
  for (int i = 0; i < n; ++i) {
    const Balken& b = v.balken[static_cast<std::size_t>(i)];
    hoechster = std::max(hoechster, static_cast<double>(b.p));
    if (!s.benannt) continue;
    // Categories must differ: a symbol seen before (or none) is told apart by its rank.
    std::string name = b.symbol;
    // Symbols "a", "" and "a" at ranks 1 to 3 become "a", " (2)" and "a (3)".
    if (name.empty() ||
        std::find(s.kategorien.begin(), s.kategorien.end(), name) != s.kategorien.end()) {
      name += " (" + std::to_string(i + 1) + ")";
    }
    s.kategorien.push_back(std::move(name));
  }
  if (s.benannt) {
    // Categories sit at 0 to n − 1, so half a unit is added on each side.
    s.x = {-0.5, n - 0.5, 0, "Zeichen nach Rang"};
  } else {
    // Many ranks: a value axis of ranks, labelled every 16 or 32.
    s.x = {0.5, n + 0.5, n > 128 ? 32.0 : 16.0, "Rang"};
  }
  // Room above the highest bar, in tenths, never beyond 1.
  s.y = {0, std::min(1.0, aufgerundet(hoechster * 1.08, 0.1)), 0.1, ""};
  s.pName = "p";
  s.termName = "−p·ld p";
  s.linieName = "max. −p·ld p = " + v.maxTermText;
  return s;
}

// Steps after the start are described by satz; step 0 needs at least one step to describe.
std::string schrittSatz(const Codebild& c, int k) {
  if (k > 0) return satz(c, static_cast<std::size_t>(k));
  if (c.schritte.empty()) return {};
  switch (c.art) {
    case Codeart::Huffmann:
    case Codeart::Huffmann3:
      return "Start: Jedes Zeichen ist ein Baum für sich; Schritt für Schritt werden die "
             "kleinsten Wahrscheinlichkeiten zusammengelegt.";
    case Codeart::Fano:
      return "Start: Die Zeichen stehen nach Wahrscheinlichkeit geordnet, noch ohne Ziffer; "
             "jeder Schritt teilt einen Abschnitt in zwei.";
    case Codeart::LangerBaum:
      return "Start: Die Zeichen stehen nach Wahrscheinlichkeit geordnet, noch ohne Ziffer; "
             "Stufe für Stufe erhält ein Platz die 1, alle folgenden die 0.";
    case Codeart::Shannon1:
    case Codeart::Shannon:
      return "Start: Die Zeichen stehen nach Wahrscheinlichkeit geordnet, noch ohne Ziffer; "
             "die Plätze erhalten gruppenweise ihre Ziffern.";
  }
  // Reached only for a kind of code that the switch does not list.
  return {};
}

Codebaumseite codebaumseite(const std::optional<Codebild>& code, int schritt,
                            const std::string& pfad) {
  Codebaumseite s;
  s.code = code;
  if (!code) {
    s.hinweis = "Kein aktueller Code: eine Codierungsart wählen.";
    return s;
  }
  const int n = static_cast<int>(code->schritte.size());
  s.schritte = n;
  // A step past the end, such as 9 of 4, shows the full tree; a negative one shows the start.
  s.schritt = std::clamp(schritt, 0, n);
  // Forward and "all" share one condition: both need a step still to come.
  s.zurueck = n > 0 && s.schritt > 0;
  s.vor = s.alle = n > 0 && s.schritt < n;
  s.einpassen = true;
  if (n > 0) s.schrittText = "Schritt " + std::to_string(s.schritt) + " von " + std::to_string(n);
  s.satz = schrittSatz(*code, s.schritt);
  if (code->zeilen.empty()) {
    s.hinweis = "Keine Zeichen gelistet.";
  } else if (s.schritt == 0 && n > 0 && code->schritte.front().stelle == Stelle::Hinten) {
    s.hinweis = "Noch keine Ziffer vergeben.";
  }
  // The path of a word read back exists only in the full tree.
  if (s.schritt == n) s.pfad = pfad;

  const Codekennzahlen& k = code->kennzahlen;
  std::string laenge = bit(k.laengeText);
  // The digit count is added only for codes that are not binary, where a digit is not one bit.
  if (code->zweige != 2) laenge += " (" + k.laengeZiffernText + " Ziffern)";
  s.kennzahlen = {
      {"Entropie H", bit(k.entropieText)},
      {"mittlere Länge L", laenge},
      {"Redundanz L − H", bit(k.redundanzText)},
      {"Effizienz H / L", k.effizienzText},
      {"Kraft-Summe", k.kraftText},
      {"Präfixcode", k.praefixfrei ? "ja" : "nein"},
      {"vollständig", k.vollstaendig ? "ja" : "nein"},
  };
  // Words that are not prefix-free are marked in the tree, and this warning explains the marking.
  if (!k.praefixfrei) {
    s.warnung =
        "Kein Präfixcode: rot markierte Wörter enden an einem Knoten, an dem andere "
        "weitergehen oder ebenfalls enden.";
  }
  return s;
}

Nachrichtseite nachrichtseite(const std::optional<nachricht::Wortliste>& liste,
                              const std::string& nachricht, const nachricht::Nachrichtbild* codiert,
                              const std::string& gelesen, const nachricht::Lesebild& lese,
                              int leseschritt) {
  Nachrichtseite s;
  s.aktiv = liste.has_value();
  s.hinweis = s.aktiv ? "Die Nachricht wird mit dem aktuellen Code codiert."
                      : "Kein aktueller Code: eine Codierungsart wählen.";
  // A pasted message above kHoechstensImFeld bytes is shown as a text about its size and left out
  // of the field.
  if (nachricht.size() > kHoechstensImFeld) {
    // Laying out a line of megabytes takes a text field seconds per keystroke.
    s.textStattFeld = "Eingefügte Nachricht von " + std::to_string(nachricht.size()) +
                      " Bytes, zu lang für das Feld; sie wird codiert. Tippen ersetzt sie.";
  } else {
    s.nachricht = nachricht;
  }
  s.gelesen = gelesen;
  // Without a code, the page shows the typed texts and stops before the coded and read parts.
  if (!liste) return s;
  s.codiert = codiert != nullptr;
  if (codiert != nullptr) {
    const nachricht::Nachrichtbild& b = *codiert;
    for (const nachricht::Abschnitt& a : b.abschnitte) {
      // At most kGezeigteStuecke pieces are listed, and gekuerzt compares the full piece count
      // with those shown.
      if (s.stuecke.size() == kGezeigteStuecke) break;
      // A negative shading stands for a piece without a word, shown as "?".
      s.stuecke.push_back({a.text, a.schattierung < 0 ? "?" : a.wort, a.schattierung});
    }
    s.gekuerzt = b.stuecke > s.stuecke.size();
    s.ziffern = b.ziffern;
    if (!b.abschnitte.empty()) s.zusammenfassung = b.zusammenfassung;
  }
  int i = 0;
  s.leseschritte.reserve(lese.schritte.size());
  for (const nachricht::Leseschritt& l : lese.schritte) {
    // One position indexes both the words and the symbols of the list, giving lines such as "3. 10
    // → x  (mehrdeutig)".
    const auto p = static_cast<std::size_t>(l.position);
    const std::string& pfad = liste->worte[p];
    s.leseschritte.push_back({std::to_string(++i) + ". " + pfad + " → " + liste->symbole[p] +
                                  (l.mehrdeutig ? "  (mehrdeutig)" : ""),
                              pfad, l.mehrdeutig});
  }
  s.leseschritt = leseschritt;
  s.text = lese.text;
  s.rest = lese.rest;
  // No read error gives an empty text.
  s.fehler = lese.fehler.value_or("");
  return s;
}

std::string_view codeName(std::size_t i) {
  static constexpr std::array<std::string_view, 6> kNamen{
      "Shannon, zwei Längen", "Shannon, Blöcke", "langer Baum", "Fano", "Huffman",
      "Huffman ternär"};
  // i must be below 6, the array's size.
  return kNamen[i];
}

Erweiterungsseite erweiterungsseite(const erweiterung::Erweiterungsbild& b, int hoechstesK) {
  Erweiterungsseite s;
  s.berechnet = true;
  s.hoechstesK = hoechstesK;
  s.entropie = b.entropie;
  s.entropieText = b.entropieText;
  // Without block lengths, the page carries only the hint.
  if (b.k.empty()) {
    s.hinweis = "Keine Liste";
    return s;
  }
  s.k = b.k;
  const double ld3 = std::log2(3.0);
  double oben = b.yBis;
  for (std::size_t c = 0; c < erweiterung::kCodes.size(); ++c) {
    // The curves are taken by the index of erweiterung::kCodes, so b.kurven needs one entry per
    // code.
    s.kurven.push_back({std::string(codeName(c)), b.kurven[c]});
  }
  s.schranke = b.schranke;
  for (const int k : b.k) {
    // With H = 2 bit, k = 1 gives 2 + 1.585 = 3.585 and k = 2 gives about 2.79.
    s.schranke3.push_back(b.entropie + ld3 / k);
  }
  // The ternary bound at k = 1 lies highest of the bounds; the chart holds it.
  oben = std::max(oben, aufgerundet(s.schranke3.front() * 1.05, 0.25));
  // The x axis reaches at least k = 2, even when only k = 1 was computed.
  s.x = {0.5, std::max(b.k.back(), 2) + 0.5, 1, "k (Blocklänge)"};
  s.y = {0, oben, oben > 4 ? 1 : oben > 2 ? 0.5 : 0.25, "Lₖ/k in Bit pro Symbol"};
  s.ueberschrift = "Lₖ/k in Bit pro Symbol";
  for (const Kurve& k : s.kurven) s.legende.push_back(k.name);
  s.legende.push_back("H = " + b.entropieText);
  s.legende.emplace_back("H + 1/k");
  s.legende.emplace_back("H + ld 3/k");

  s.spalten.emplace_back("k");
  for (const Kurve& k : s.kurven) s.spalten.push_back(k.name);
  s.spalten.emplace_back("H + 1/k");
  s.spalten.emplace_back("H + ld 3/k");
  // Row i of b.zeilen gets the ternary bound of the i-th block length, so rows follow the order of
  // b.k.
  for (std::size_t i = 0; i < b.zeilen.size(); ++i) {
    std::vector<std::string> z = b.zeilen[i];
    z.push_back(zahlText(s.schranke3[i]));
    s.zeilen.push_back(std::move(z));
  }
  // Cells are separated by tabs and each line ends in CR LF.
  const auto zeileText = [](const std::vector<std::string>& z) {
    std::string t;
    for (std::size_t i = 0; i < z.size(); ++i) t += (i ? "\t" : "") + z[i];
    return t + "\r\n";
  };
  s.tabelle = zeileText(s.spalten);
  for (const auto& z : s.zeilen) s.tabelle += zeileText(z);
  // A last row holds the entropy on its own.
  s.tabelle += "H\t" + b.entropieText + "\r\n";
  s.satz = "Entropie H = " + b.entropieText +
           " Bit; es gilt H ≤ Lₖ/k < H + 1/k für den binären Huffman-Code und "
           "H ≤ Lₖ/k < H + ld 3/k für den ternären (in Bit).";
  return s;
}

}  // namespace el::grafik
