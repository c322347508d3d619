#include "nachricht/decodieren.h"

#include <array>

#include "vontext/zeichen.h"

namespace el::nachricht {
namespace {

// The words as a tree of digits; a node where words end lists their positions.
struct Codebaum {
  struct Knoten {
    std::array<int, 3> kinder{-1, -1, -1};
    std::vector<int> positionen;
  };
  std::vector<Knoten> knoten{Knoten{}};
  bool praefixfrei = true;

  explicit Codebaum(const Wortliste& w) {
    std::size_t leer = 0;
    for (std::size_t i = 0; i < w.worte.size(); ++i) {
      const std::string& wort = w.worte[i];
      if (wort.empty()) {
        ++leer;  // an empty word carries no digit: it is never read
        continue;
      }
      int k = 0;
      bool gueltig = true;
      for (const char c : wort) {
        const int d = c - '0';
        if (d < 0 || d >= w.zweige) {
          gueltig = false;  // a word with other characters can never be read
          break;
        }
        int& n = knoten[static_cast<std::size_t>(k)].kinder[static_cast<std::size_t>(d)];
        if (n < 0) {
          n = static_cast<int>(knoten.size());
          knoten.emplace_back();
        }
        k = knoten[static_cast<std::size_t>(k)].kinder[static_cast<std::size_t>(d)];
      }
      if (gueltig) knoten[static_cast<std::size_t>(k)].positionen.push_back(static_cast<int>(i));
    }
    // The empty word is a prefix of every other word.
    if (leer > 0 && w.worte.size() > 1) praefixfrei = false;
    for (const Knoten& n : knoten) {
      const bool hatKinder = n.kinder[0] >= 0 || n.kinder[1] >= 0 || n.kinder[2] >= 0;
      if (n.positionen.size() > 1 || (!n.positionen.empty() && hatKinder)) praefixfrei = false;
    }
  }
};

bool istLuecke(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string erlaubt(int zweige) {
  return zweige == 2 ? "0 und 1" : "0, 1 und 2";
}

std::string beschreibung(const Wortliste& w, int position) {
  const auto p = static_cast<std::size_t>(position);
  return "\u00BB" + w.worte[p] + "\u00AB (" + w.symbole[p] + ")";
}

}  // namespace

Decodiert decodieren(const Wortliste& w, std::string_view ziffern, bool mitSchritten) {
  if (!mitSchritten) return decodieren(w, ziffern, std::function<void(const Schritt&)>{});
  std::vector<Schritt> schritte;
  Decodiert d = decodieren(w, ziffern, [&](const Schritt& s) {
    schritte.push_back(s);
    schritte.back().wort = w.worte[static_cast<std::size_t>(s.position)];
  });
  d.schritte = std::move(schritte);
  return d;
}

Decodiert decodieren(const Wortliste& w, std::string_view ziffern,
                     const std::function<void(const Schritt&)>& jeder) {
  const bool mitSchritten = static_cast<bool>(jeder);
  const Codebaum baum(w);
  Decodiert d;
  d.praefixfrei = baum.praefixfrei;
  std::optional<std::string> mehrdeutig;  // the first step with more than one reading

  std::size_t i = 0;
  const auto luecken = [&] {
    while (i < ziffern.size() && istLuecke(ziffern[i])) ++i;
  };
  // The digits of the word from anfang to j, without the gaps between them.
  const auto gelesen = [&ziffern](std::size_t anfang, std::size_t j) {
    std::string g;
    for (std::size_t x = anfang; x < j; ++x) {
      if (!istLuecke(ziffern[x])) g += ziffern[x];
    }
    return g;
  };
  std::vector<int> passend;  // nodes of words that fit, shortest first
  std::size_t laengstesEnde = 0;
  luecken();
  while (i < ziffern.size()) {
    const std::size_t anfang = i;
    int k = 0;
    passend.clear();
    std::optional<std::string> halt;  // why the word cannot go on
    std::size_t j = i;
    while (j < ziffern.size()) {
      const char c = ziffern[j];
      if (istLuecke(c)) {
        ++j;
        continue;
      }
      const int ziffer = c - '0';
      if (ziffer < 0 || ziffer >= w.zweige) {
        const vontext::Dekodiert z = vontext::dekodieren(ziffern.substr(j));
        halt = "Das Zeichen \u00BB" + vontext::sichtbar(z.zeichen) + "\u00AB an Stelle " +
               std::to_string(j + 1) +
               " ist keine Ziffer des Codes (erlaubt: " + erlaubt(w.zweige) + ").";
        break;
      }
      const int n =
          baum.knoten[static_cast<std::size_t>(k)].kinder[static_cast<std::size_t>(ziffer)];
      if (n < 0) {
        halt = "Kein Codewort beginnt mit \u00BB" + gelesen(anfang, j) + c + "\u00AB (Stelle " +
               std::to_string(anfang + 1) + ").";
        break;
      }
      k = n;
      ++j;
      if (!baum.knoten[static_cast<std::size_t>(k)].positionen.empty()) {
        passend.push_back(k);
        laengstesEnde = j;
      }
      const auto& kinder = baum.knoten[static_cast<std::size_t>(k)].kinder;
      if (kinder[0] < 0 && kinder[1] < 0 && kinder[2] < 0) break;  // a leaf: the word is whole
    }
    if (passend.empty()) {
      if (!halt) {
        halt = "Die Ziffern enden mitten in einem Wort: \u00BB" + gelesen(anfang, j) +
               "\u00AB bleibt.";
      }
      d.fehler = halt;
      d.rest = std::string(ziffern.substr(anfang));
      break;
    }
    // The longest word that fits; its first listed symbol.
    Schritt s;
    const auto& laengstes = baum.knoten[static_cast<std::size_t>(passend.back())].positionen;
    s.position = laengstes.front();
    s.anfang = anfang;
    s.ende = laengstesEnde;
    if (mitSchritten || !mehrdeutig) {
      for (const int knoten : passend) {
        for (const int p : baum.knoten[static_cast<std::size_t>(knoten)].positionen) {
          if (p != s.position) s.alternativen.push_back(p);
        }
      }
    }
    if (!s.alternativen.empty() && !mehrdeutig) {
      std::string liste = beschreibung(w, s.position);
      for (const int p : s.alternativen) liste += ", " + beschreibung(w, p);
      mehrdeutig = "Die Wortliste ist kein Pr\u00E4fixcode: an Stelle " +
                   std::to_string(anfang + 1) + " passen " + liste +
                   "; gelesen wurde das l\u00E4ngste Wort.";
    }
    d.text += w.symbole[static_cast<std::size_t>(s.position)];
    i = s.ende;
    if (mitSchritten) jeder(s);
    luecken();
  }
  d.klartext = vontext::unsichtbarerText(d.text);
  if (mehrdeutig) d.fehler = d.fehler ? *mehrdeutig + " " + *d.fehler : *mehrdeutig;
  return d;
}

}  // namespace el::nachricht
