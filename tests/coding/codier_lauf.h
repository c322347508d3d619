// Test support for the coding commands: a program state filled by hand and read back
// by position or by row, plus checks of code properties. No window logic is involved.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "coding/codierung.h"
#include "state/sitzung.h"
#include "window/headless_view.h"

namespace el::test {

struct CodierLauf {
  Sitzung s;
  HeadlessView v;

  // Rows 0 to n - 1 get p in input order; Reihe lists them by descending p, stably, as
  // an acceptance leaves it.
  void liste(const std::vector<float>& p) {
    for (std::size_t r = 0; r < p.size(); ++r) {
      s.Wahrsch[r][0] = p[r];
      s.Reihe[r] = static_cast<std::int16_t>(r);
    }
    s.Letzter = static_cast<std::int16_t>(static_cast<int>(p.size()) - 1);
    Sortieren(s);
  }
  // Only probabilities by position matter: a list of n symbols, all the same.
  void gleich(int n) { liste(std::vector<float>(static_cast<std::size_t>(n), 1.0f / n)); }

  // Words by list position.
  std::vector<std::string> worte() const {
    std::vector<std::string> w;
    for (int i = 0; i <= s.Letzter; ++i) w.push_back(s.Zeichen[s.Reihe[i]][1]);
    return w;
  }
  // Words of rows 0 to n - 1.
  std::vector<std::string> zeilen(int n) const {
    std::vector<std::string> w;
    for (int r = 0; r < n; ++r) w.push_back(s.Zeichen[r][1]);
    return w;
  }
  std::vector<int> reihe() const {
    return std::vector<int>(s.Reihe.begin(), s.Reihe.begin() + (s.Letzter + 1));
  }
};

using Befehl = void (*)(Sitzung&, View&);

struct BenannterBefehl {
  const char* name;
  Befehl befehl;
};
inline const std::vector<BenannterBefehl>& alleBefehle() {
  static const std::vector<BenannterBefehl> alle{
      {"shannon1", shannon1_Click}, {"shannon", shannon_Click},   {"Lange_Baum", Lange_Baum_Click},
      {"Fano", Fano_Click},         {"Huffmann", Huffmann_Click}, {"Huffmann3", Huffmann3_Click}};
  return alle;
}

// No word is a prefix of another (equal words count as prefixes).
inline bool praefixfrei(std::vector<std::string> w) {
  std::sort(w.begin(), w.end());
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    if (w[i + 1].compare(0, w[i].size(), w[i]) == 0) return false;
  }
  return true;
}

// A prefix-free binary code is complete (Kraft sum exactly 1) when every inner node of
// its tree has both children: each proper prefix extended by 0 and by 1 is a word or a
// proper prefix again. Exact for any word length.
inline bool vollstaendig(const std::vector<std::string>& w) {
  if (w.empty()) return false;
  std::set<std::string> worte(w.begin(), w.end());
  std::set<std::string> innen;
  for (const std::string& x : w) {
    for (std::size_t k = 0; k < x.size(); ++k) innen.insert(x.substr(0, k));
  }
  for (const std::string& q : innen) {
    for (const char c : {'0', '1'}) {
      const std::string kind = q + c;
      if (!worte.count(kind) && !innen.count(kind)) return false;
    }
  }
  return true;
}

}  // namespace el::test
