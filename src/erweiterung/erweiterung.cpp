#include "erweiterung/erweiterung.h"

#include <algorithm>

#include "text/eingabezeile.h"

namespace el::erweiterung {
namespace {

// The value text of a writer's line.
std::string wertText(const vontext::Eingabewert& w) {
  return w.rest ? "1" : w.wert == 0 ? "0" : vontext::wertText(w.wert);
}

// What the entry line of one symbol text adds: the symbol as a line holds it (zeilenfest)
// in bytes, and whether it begins with LF or ends with CR, where it joins its neighbours:
// a CR at the end of one part and an LF at the start of the next become one mark.
struct Teil {
  std::uint64_t laenge = 0;
  bool leer = true;
  bool lfVorn = false;
  bool crHinten = false;
};

}  // namespace

int hoechstesK(int n) {
  if (n <= 1) return 1;
  int k = 0;
  for (long long m = n; m <= kTabellenZeilen; m *= n) ++k;
  return std::max(k, 1);
}

std::vector<double> tupelGewichte(const Sitzung& s, int k) {
  const int n = s.Letzter + 1;
  std::vector<double> g{1.0};
  for (int stufe = 0; stufe < k; ++stufe) {
    std::vector<double> weiter;
    weiter.reserve(g.size() * static_cast<std::size_t>(n));
    for (const double vorn : g) {
      for (int i = 0; i < n; ++i) {
        const int r = s.Reihe[static_cast<std::size_t>(i)];
        weiter.push_back(vorn * std::max(0.0, static_cast<double>(s.Wahrsch[r][0])));
      }
    }
    g = std::move(weiter);
  }
  return g;
}

std::vector<vontext::Posten> tupel(const Sitzung& s, int k) {
  const int n = s.Letzter + 1;
  const std::vector<double> g = tupelGewichte(s, k);
  std::vector<vontext::Posten> t;
  t.reserve(g.size());
  for (std::size_t nr = 0; nr < g.size(); ++nr) {
    // The digits of nr in base n, the first position most significant.
    std::vector<int> stellen(static_cast<std::size_t>(k));
    std::size_t rest = nr;
    for (int j = k - 1; j >= 0; --j) {
      stellen[static_cast<std::size_t>(j)] = static_cast<int>(rest % static_cast<std::size_t>(n));
      rest /= static_cast<std::size_t>(n);
    }
    std::string text;
    for (const int i : stellen) text += s.Zeichen[s.Reihe[static_cast<std::size_t>(i)]][0];
    t.push_back({std::move(text), g[nr]});
  }
  return t;
}

Liste erweiterungsListe(const Sitzung& s, int k) {
  if (k <= 1) return listeVon(s);
  // The acceptance of the writer's lines: row r holds line r; its value is the written
  // one, the rest line takes 1 - the running sum (the stand-in 1E-07 where that lies
  // outside 0 to 1); rows of positive value are listed until the running sum reaches 1;
  // the list is then sorted stably by descending probability.
  Liste l;
  float S = 0;
  int r = 0;
  for (const vontext::Eingabewert& w : vontext::eingabewerte(tupelGewichte(s, k))) {
    float p = w.wert;
    if (w.rest) {
      const float rest = 1.0f - S;
      p = rest;
    }
    if (p < 0.0f || p > 1.0f) p = 1E-07f;
    l.wahrsch[static_cast<std::size_t>(r)] = p;
    if (p > 0.0f) l.zeilen.push_back(static_cast<std::int16_t>(r));
    const float summe = S + p;
    S = summe;
    ++r;
    if (S >= 1.0f) break;
  }
  std::stable_sort(l.zeilen.begin(), l.zeilen.end(), [&l](std::int16_t a, std::int16_t b) {
    return l.wahrsch[static_cast<std::size_t>(a)] > l.wahrsch[static_cast<std::size_t>(b)];
  });
  return l;
}

std::uint64_t zeilenGroesse(const Sitzung& s, int k) {
  const int n = s.Letzter + 1;
  std::vector<Teil> teile;
  for (int i = 0; i < n; ++i) {
    const std::string& t = s.Zeichen[s.Reihe[static_cast<std::size_t>(i)]][0];
    teile.push_back({vontext::zeilenfest(t).size(), t.empty(), !t.empty() && t.front() == '\n',
                     !t.empty() && t.back() == '\r'});
  }
  const std::vector<double> g = tupelGewichte(s, k);
  std::vector<std::uint64_t> symbol(g.size(), 0);
  for (std::size_t nr = 0; nr < g.size(); ++nr) {
    std::size_t rest = nr;
    std::vector<const Teil*> folge(static_cast<std::size_t>(k));
    for (int j = k - 1; j >= 0; --j) {
      folge[static_cast<std::size_t>(j)] = &teile[rest % static_cast<std::size_t>(n)];
      rest /= static_cast<std::size_t>(n);
    }
    bool crDavor = false;  // the text so far ends with CR
    for (const Teil* t : folge) {
      if (t->leer) continue;
      symbol[nr] += t->laenge;
      if (crDavor && t->lfVorn) symbol[nr] -= vontext::zeilenfest("\n").size();
      crDavor = t->crHinten;
    }
  }
  std::uint64_t summe = 0;
  for (const vontext::Eingabewert& w : vontext::eingabewerte(g)) {
    summe += symbol[w.index] + kTab.size() + wertText(w).size() + kZeilenende.size();
  }
  return summe;
}

std::optional<std::string> erweiterungsZeilen(const Sitzung& s, int k, std::uint64_t grenze) {
  if (zeilenGroesse(s, k) > grenze) return std::nullopt;
  return vontext::eingabezeilen(tupel(s, k));
}

}  // namespace el::erweiterung
