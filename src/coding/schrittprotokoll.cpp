#include "coding/schrittprotokoll.h"

#include <algorithm>
#include <array>

#include "coding/binaer.h"
#include "state/sitzung.h"

namespace el {
namespace {

// The words being replayed. Digits that go in front are kept at the back of a reversed
// word and turned round once at the end; a record puts all its digits on one side.
class Worte {
 public:
  explicit Worte(std::size_t n) : worte_(n) {}
  std::size_t size() const { return worte_.size(); }
  void gib(int stelle, std::string_view ziffern, Stelle wo) {
    if (stelle < 0 || static_cast<std::size_t>(stelle) >= worte_.size()) return;
    std::string& w = worte_[static_cast<std::size_t>(stelle)];
    if (wo == Stelle::Vorne) {
      w.append(ziffern.rbegin(), ziffern.rend());
      vorne_ = true;
    } else {
      w += ziffern;
    }
  }
  std::vector<std::string> ende() && {
    if (vorne_) {
      for (std::string& w : worte_) std::reverse(w.begin(), w.end());
    }
    return std::move(worte_);
  }

 private:
  std::vector<std::string> worte_;
  bool vorne_ = false;
};

void blockgruppe(Codeart art, const Blockgruppe& b, Worte& w) {
  const int n = static_cast<int>(w.size());
  const int ende = std::min(b.ende, n);
  if (art == Codeart::Shannon1) {
    if (b.nummer == 1) {
      for (int i = std::max(b.anfang, 0); i < ende; ++i)
        w.gib(i, (i - b.anfang) % 2 ? "0" : "1", Stelle::Hinten);
      return;
    }
    const int f = b.stellen;
    int g = 0;
    if (n > 1) {
      g = 1;
      while ((1 << g) <= n - 1) ++g;
    }
    const int u = (1 << g) == n ? n : (1 << g) - n;
    int praefix = (1 << f) - 1;
    int i = 0;
    for (; i < u && i < n; ++i, --praefix) w.gib(i, binaer(praefix, f), Stelle::Hinten);
    for (; i < n; i += 2, --praefix) {
      w.gib(i, binaer(praefix, f), Stelle::Hinten);
      w.gib(i + 1, binaer(praefix, f), Stelle::Hinten);
    }
    return;
  }
  if (art != Codeart::Shannon) return;
  if (b.nummer < 0) {
    static constexpr std::array<std::array<std::string_view, 4>, 5> kRest{
        {{}, {}, {{"0", "1"}}, {{"1", "00", "01"}}, {{"11", "10", "01", "00"}}}};
    const int rest = std::clamp(ende, 0, 4);
    for (int i = 0; i < rest; ++i)
      w.gib(i, kRest[static_cast<std::size_t>(rest)][static_cast<std::size_t>(i)], Stelle::Hinten);
    return;
  }
  if (n <= 3) {
    static constexpr std::array<std::string_view, 3> kZwei{"1", "0"};
    static constexpr std::array<std::string_view, 3> kDrei{"1", "01", "00"};
    for (int i = 0; i < n; ++i)
      w.gib(i, (n == 2 ? kZwei : kDrei)[static_cast<std::size_t>(i)], Stelle::Hinten);
    return;
  }
  for (int i = 0; i < b.anfang && i < n; ++i) w.gib(i, "1", Stelle::Hinten);
  const int groesse = b.ende - b.anfang;
  for (int q = 0; q < groesse; ++q) {
    const std::string nummer = binaer(groesse - 1 - q, b.stellen);
    w.gib(b.anfang + q, b.trenner ? "0" + nummer : nummer, Stelle::Hinten);
  }
}

}  // namespace

std::vector<std::string> replay(Codeart art, const std::vector<int>& zeilen,
                                const std::vector<Schritt>& schritte, std::size_t anzahl) {
  Worte worte(zeilen.size());
  // Position of each table row in `zeilen`; -1 for rows that are not listed.
  std::array<int, kZeilen> stelleVon{};
  stelleVon.fill(-1);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i] >= 0 && zeilen[i] < kZeilen) {
      stelleVon[static_cast<std::size_t>(zeilen[i])] = static_cast<int>(i);
    }
  }
  const auto stelle = [&stelleVon](int zeile) {
    return zeile < 0 || zeile >= kZeilen ? -1 : stelleVon[static_cast<std::size_t>(zeile)];
  };
  // Huffman: the positions of each group, by the row that leads it; each listed row
  // starts as a group of its own.
  std::vector<std::vector<int>> gruppe;

  const std::size_t ende = std::min(anzahl, schritte.size());
  for (std::size_t k = 0; k < ende; ++k) {
    const Schritt& s = schritte[k];
    if (const auto* z = std::get_if<Zusammenlegung>(&s.info)) {
      if (gruppe.empty()) {
        gruppe.resize(kZeilen);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
          if (stelle(zeilen[i]) == static_cast<int>(i)) {
            gruppe[static_cast<std::size_t>(zeilen[i])].push_back(static_cast<int>(i));
          }
        }
      }
      for (const Zusammenlegung::Gruppe& g : z->gruppen) {
        if (g.leiter < 0 || g.leiter >= kZeilen) continue;
        for (const int i : gruppe[static_cast<std::size_t>(g.leiter)]) {
          worte.gib(i, std::string_view(&g.ziffer, 1), s.stelle);
        }
      }
      if (z->leiter < 0 || z->leiter >= kZeilen) continue;
      auto& neu = gruppe[static_cast<std::size_t>(z->leiter)];
      for (const Zusammenlegung::Gruppe& g : z->gruppen) {
        if (g.leiter == z->leiter || g.leiter < 0 || g.leiter >= kZeilen) continue;
        auto& alt = gruppe[static_cast<std::size_t>(g.leiter)];
        neu.insert(neu.end(), alt.begin(), alt.end());
        alt.clear();
      }
    } else if (const auto* t = std::get_if<Teilung>(&s.info)) {
      for (int i = t->anfang; i < t->ende; ++i) worte.gib(i, i < t->schnitt ? "1" : "0", s.stelle);
    } else if (const auto* b = std::get_if<Blockgruppe>(&s.info)) {
      blockgruppe(art, *b, worte);
    } else if (const auto* l = std::get_if<Baumstufe>(&s.info)) {
      const int n = static_cast<int>(zeilen.size());
      if (l->stufe < 0) continue;
      worte.gib(l->stufe, "1", s.stelle);
      for (int i = l->stufe + 1; i < n; ++i) worte.gib(i, "0", s.stelle);
    }
  }
  return std::move(worte).ende();
}

std::vector<std::string> replay(const Schrittprotokoll& p, std::size_t anzahl) {
  return replay(p.art, p.zeilen, p.schritte, anzahl);
}

}  // namespace el
