#include "grafik/wald.h"

#include <algorithm>
#include <array>
#include <variant>

#include "text/zahltext.h"

namespace el::grafik {
namespace {

using el::Schritt;
using el::Stelle;

// The rows of each tree while digits go in front: the groups of one merge belong to one
// tree from then on; trees in the order of their first row.
std::vector<std::vector<std::size_t>> gruppen(const Codebild& c, std::size_t k) {
  const std::size_t n = c.zeilen.size();
  std::vector<std::size_t> oben(n);
  for (std::size_t i = 0; i < n; ++i) oben[i] = i;
  auto wurzel = [&oben](std::size_t i) {
    while (oben[i] != i) i = oben[i] = oben[oben[i]];
    return i;
  };
  std::array<int, kZeilen> stelleVon{};
  stelleVon.fill(-1);
  for (std::size_t i = 0; i < n; ++i) {
    const int r = c.zeilen[i].zeile;
    if (r >= 0 && r < kZeilen) stelleVon[static_cast<std::size_t>(r)] = static_cast<int>(i);
  }
  for (std::size_t s = 0; s < k && s < c.schritte.size(); ++s) {
    const auto* m = std::get_if<Zusammenlegung>(&c.schritte[s].info);
    if (!m) continue;
    int erste = -1;
    for (const auto& g : m->gruppen) {
      // Rows outside the table or the list take no part.
      const int r = g.leiter;
      if (r < 0 || r >= kZeilen || stelleVon[static_cast<std::size_t>(r)] < 0) continue;
      const int i = stelleVon[static_cast<std::size_t>(r)];
      if (erste < 0) {
        erste = i;
      } else {
        oben[wurzel(static_cast<std::size_t>(i))] = wurzel(static_cast<std::size_t>(erste));
      }
    }
  }
  std::vector<std::vector<std::size_t>> g;
  std::vector<int> baumVon(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t w = wurzel(i);
    if (baumVon[w] < 0) {
      baumVon[w] = static_cast<int>(g.size());
      g.emplace_back();
    }
    g[static_cast<std::size_t>(baumVon[w])].push_back(i);
  }
  return g;
}

// The words of c.zeilen (parallel to it) after the first k steps.
std::vector<std::string> worteNach(const Codebild& c, std::size_t k) {
  std::vector<std::string> nachStelle = replay(c.art, c.protokollZeilen, c.schritte, k);
  std::array<int, kZeilen> stelleVon{};
  stelleVon.fill(-1);
  for (std::size_t i = 0; i < c.protokollZeilen.size(); ++i) {
    const int r = c.protokollZeilen[i];
    if (r >= 0 && r < kZeilen) stelleVon[static_cast<std::size_t>(r)] = static_cast<int>(i);
  }
  std::vector<std::string> worte(c.zeilen.size());
  for (std::size_t i = 0; i < c.zeilen.size(); ++i) {
    const int r = c.zeilen[i].zeile;
    if (r < 0 || r >= kZeilen || stelleVon[static_cast<std::size_t>(r)] < 0) continue;
    worte[i] =
        std::move(nachStelle[static_cast<std::size_t>(stelleVon[static_cast<std::size_t>(r)])]);
  }
  return worte;
}

void hinzu(Wald& w, std::vector<Codezeile> zeilen, int zweige) {
  Codebaum b = baueCodebaum(zeilen, zweige);
  if (!w.baeume.empty()) ++w.breite;  // one free slot between two trees
  w.versatz.push_back(w.breite);
  w.breite += std::max(b.breite, 1);
  w.tiefe = std::max(w.tiefe, b.tiefe);
  w.baeume.push_back(std::move(b));
  w.zeilen.push_back(std::move(zeilen));
}

}  // namespace

Wald wald(const Codebild& c, std::size_t k) {
  Wald w;
  // The full code: one tree of all words.
  if (k >= c.schritte.size()) {
    hinzu(w, c.zeilen, c.zweige);
    return w;
  }
  w.teil = true;
  const std::vector<std::string> worte = worteNach(c, k);
  const bool vorne = c.schritte.front().stelle == Stelle::Vorne;
  if (!vorne) {
    // Digits behind: the words so far are the top of the final tree.
    std::vector<Codezeile> zeilen;
    for (std::size_t i = 0; i < c.zeilen.size(); ++i) {
      if (worte[i].empty()) continue;
      zeilen.push_back(c.zeilen[i]);
      zeilen.back().wort = worte[i];
    }
    // Before the first step nothing has a digit: no tree at all.
    if (!zeilen.empty()) hinzu(w, std::move(zeilen), c.zweige);
    return w;
  }
  for (const std::vector<std::size_t>& g : gruppen(c, k)) {
    std::vector<Codezeile> zeilen;
    for (const std::size_t i : g) {
      zeilen.push_back(c.zeilen[i]);
      zeilen.back().wort = worte[i];
    }
    hinzu(w, std::move(zeilen), c.zweige);
  }
  return w;
}

std::string satz(const Codebild& c, std::size_t k) {
  // Beyond the last step the code is finished: the last step's sentence stands.
  k = std::min(k, c.schritte.size());
  if (k == 0) {
    const std::string n = std::to_string(c.zeilen.size());
    if (c.zeilen.empty()) return "Start: kein Zeichen in der Liste.";
    const bool vorne = !c.schritte.empty() && c.schritte.front().stelle == Stelle::Vorne;
    return "Start: " + n + " Zeichen, " +
           (vorne ? "jedes ein Baum für sich." : "noch ohne Ziffer.");
  }

  const Schritt& s = c.schritte[k - 1];
  if (const auto* m = std::get_if<Zusammenlegung>(&s.info)) {
    std::string t;
    for (std::size_t i = 0; i < m->gruppen.size(); ++i) {
      const auto& g = m->gruppen[i];
      if (i > 0) t += i + 1 == m->gruppen.size() ? " und " : ", ";
      t += zahlText(static_cast<double>(g.gewicht)) + " (" + g.ziffer + ")";
    }
    return t + " werden zu " + zahlText(static_cast<double>(m->gewicht)) + " zusammengelegt.";
  }
  if (const auto* f = std::get_if<Teilung>(&s.info)) {
    return "Plätze " + std::to_string(f->anfang + 1) + " bis " + std::to_string(f->ende) +
           " geteilt (Ziel " + zahlText(f->ziel) + "): " + std::to_string(f->schnitt - f->anfang) +
           " oben (1), " + std::to_string(f->ende - f->schnitt) + " unten (0).";
  }
  if (const auto* b = std::get_if<Blockgruppe>(&s.info)) {
    const std::string plaetze =
        "Plätze " + std::to_string(b->anfang + 1) + " bis " + std::to_string(b->ende);
    if (b->nummer < 0) return plaetze + ": die übrigen Zeichen werden unterschieden.";
    return plaetze + ": " + std::to_string(b->stellen) + " Ziffern je Zeichen" +
           (b->trenner ? " nach dem Trenner 0." : ".");
  }
  if (const auto* l = std::get_if<Baumstufe>(&s.info)) {
    return "Stufe " + std::to_string(l->stufe + 1) + ": Platz " + std::to_string(l->stufe + 1) +
           " erhält 1, alle folgenden 0.";
  }
  return {};
}

}  // namespace el::grafik
