// The binary and ternary Huffman codes, merged in place over the ordered list: the last
// open groups of the list are joined, one digit goes in front of every word they hold,
// and the list is re-sorted; at the end Reihe is sorted by probability again.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "coding/bauarten.h"

namespace el {

namespace {

// One run of the merging. Each listed row is open (it leads a group, or is a symbol not
// merged yet, with its weight) or a member of the group led by another row. The role is
// kept apart from the weight: telling them by value (marks are whole numbers from 1 on,
// weights below 1) fails for a weight of 1 or more, which an accepted list can hold
// (1 after tiny probabilities) and Verteilung can leave behind.
//
// The order of the list during the merging is: the members, grouped by their leader
// row, highest leader first, then the open rows by descending weight, each stable.
// While more than one open group is left this is the value order of the in-place sort
// (a mark leader + 1 is at least 1 and sorts ahead of every weight below 1); after the
// last merge the root takes its place by value among the members. The member order is
// only needed at the end, so it is kept per group and assembled once.
class Verschmelzung {
 public:
  Verschmelzung(const Liste& l, Aufbau& a) : a_(a) {
    for (const int r : l.zeilen) {
      gewicht_[r] = l.wahrsch[static_cast<std::size_t>(r)];
      leiter_[r] = kOffen;
      offen_.push_back(r);
    }
  }

  int offeneGruppen() const { return static_cast<int>(offen_.size()); }

  // Joins the last two (zweig = 2) or three (zweig = 3) open groups of the list. The last
  // one, s, leads the new group and gets "0"; the one before it "1"; the third "2".
  void verschmelzen(int zweig) {
    const int sRow = offen_.back();
    const int tRow = offen_[offen_.size() - 2];
    const int vRow = zweig == 3 ? offen_[offen_.size() - 3] : -1;
    offen_.resize(offen_.size() - static_cast<std::size_t>(zweig));
    aufzeichnen(sRow, tRow, vRow);

    // Weights and digits, in the order of the in-place steps.
    gewicht_[sRow] = gewicht_[sRow] + gewicht_[tRow];
    voran(sRow, '0');
    voran(tRow, '1');
    if (vRow >= 0) {
      gewicht_[sRow] = gewicht_[sRow] + gewicht_[vRow];
      voran(vRow, '2');
    }
    std::get<Zusammenlegung>(a_.protokoll.schritte.back().info).gewicht = gewicht_[sRow];
    for (const int m : mitglieder_[sRow]) voran(m, '0');
    for (const int m : mitglieder_[tRow]) voran(m, '1');
    if (vRow >= 0) {
      for (const int m : mitglieder_[vRow]) voran(m, '2');
    }

    // The new group in list order: the old groups by descending leader row (their order
    // in the list), then the rows that became members, in their list order (v before t).
    // The first group's list is taken over and the others appended to it, so the
    // largest part is not copied on every merge.
    std::array<int, 3> leiterReihe{sRow, tRow, vRow};
    const auto leiterEnde = leiterReihe.begin() + zweig;
    std::sort(leiterReihe.begin(), leiterEnde, std::greater<>());
    std::vector<std::int16_t> gruppe = std::move(mitglieder_[leiterReihe[0]]);
    mitglieder_[leiterReihe[0]].clear();
    for (const std::int16_t m : gruppe) leiter_[m] = sRow;
    for (auto it = leiterReihe.begin() + 1; it != leiterEnde; ++it) {
      const int l = *it;
      for (const std::int16_t m : mitglieder_[l]) {
        leiter_[m] = sRow;
        gruppe.push_back(m);
      }
      mitglieder_[l].clear();
    }
    if (vRow >= 0) {
      leiter_[vRow] = sRow;
      gruppe.push_back(static_cast<std::int16_t>(vRow));
    }
    leiter_[tRow] = sRow;
    gruppe.push_back(static_cast<std::int16_t>(tRow));
    mitglieder_[sRow] = std::move(gruppe);

    // The open rows: the first merge may start from an unsorted list (after Verteilung);
    // later the rest is already sorted and the new leader goes behind every weight that
    // is not smaller than its own.
    const float w = gewicht_[sRow];
    if (!sortiert_) {
      offen_.push_back(sRow);
      std::stable_sort(offen_.begin(), offen_.end(),
                       [this](int a, int b) { return gewicht_[a] > gewicht_[b]; });
      sortiert_ = true;
    } else {
      const auto pos = std::upper_bound(offen_.begin(), offen_.end(), w,
                                        [this](float x, int r) { return x > gewicht_[r]; });
      offen_.insert(pos, sRow);
    }
  }

  // The words and the final list order: the order of the merging, then sorted stably by
  // descending probability as every command leaves its list.
  void abschliessen(const Liste& l) {
    std::vector<int> liste;
    liste.reserve(l.zeilen.size());
    for (int l = kZeilen - 1; l >= 0; --l) {
      for (const std::int16_t m : mitglieder_[l]) liste.push_back(m);
    }
    if (offen_.size() == 1) {
      // The root takes its place by value: behind every member whose mark (leader + 1,
      // as a float) is not below its weight. A root weight above 1 lands among them.
      const int root = offen_.front();
      const float w = gewicht_[root];
      const auto pos = std::find_if(liste.begin(), liste.end(),
                                    [&](int m) { return static_cast<float>(leiter_[m] + 1) < w; });
      liste.insert(pos, root);
    } else {
      // Nothing was merged (fewer than two symbols): the list keeps its order.
      liste.insert(liste.end(), offen_.begin(), offen_.end());
    }
    std::stable_sort(liste.begin(), liste.end(), [&l](int a, int b) {
      return l.wahrsch[static_cast<std::size_t>(a)] > l.wahrsch[static_cast<std::size_t>(b)];
    });
    for (std::size_t i = 0; i < liste.size(); ++i) {
      const int r = liste[i];
      a_.reihe[i] = static_cast<std::int16_t>(r);
      const std::string& w = rueckwaerts_[static_cast<std::size_t>(r)];
      a_.worte[i].assign(w.rbegin(), w.rend());
    }
  }

 private:
  static constexpr int kOffen = -1;

  // Records the merge about to happen: each group with its rows, its weight and its digit.
  // The weight of the new group is filled in once it is known.
  void aufzeichnen(int sRow, int tRow, int vRow) {
    Zusammenlegung z;
    z.leiter = sRow;
    z.gruppen.reserve(vRow >= 0 ? 3 : 2);
    const std::array<std::pair<int, char>, 3> teile{{{sRow, '0'}, {tRow, '1'}, {vRow, '2'}}};
    for (const auto& [row, ziffer] : teile) {
      if (row < 0) continue;  // a merge of two
      z.gruppen.push_back({row, gewicht_[row], ziffer});
    }
    schritt(a_, Stelle::Vorne, std::move(z));
  }

  // Puts a digit in front of a word; words are kept reversed, so it goes at the back.
  void voran(int row, char ziffer) { rueckwaerts_[row] += ziffer; }

  Aufbau& a_;
  bool sortiert_ = false;
  std::array<float, kZeilen> gewicht_{};  // weight of an open row
  std::array<int, kZeilen> leiter_{};     // kOffen, or the leader of the row's group
  std::array<std::vector<std::int16_t>, kZeilen> mitglieder_{};  // members, list order
  std::array<std::string, kZeilen> rueckwaerts_{};               // words, last digit first
  std::vector<int> offen_;                                       // open rows in list order
};

}  // namespace

Aufbau huffmannAufbau(const Liste& l) {
  Aufbau a = begonnen(Codeart::Huffmann, l);
  a.protokoll.schritte.reserve(l.zeilen.size());  // N - 1 merges
  Verschmelzung m(l, a);
  // Fewer than two listed symbols: nothing is merged, the word stays empty.
  // Otherwise N - 1 merges, until one open group is left.
  while (m.offeneGruppen() > 1) m.verschmelzen(2);
  m.abschliessen(l);
  return a;
}

Aufbau huffmann3Aufbau(const Liste& l) {
  Aufbau a = begonnen(Codeart::Huffmann3, l);
  // ld 3 held in single precision.
  a.faktor = static_cast<float>(std::log(3.0) / std::log(2.0));
  a.protokoll.schritte.reserve(l.zeilen.size() / 2 + 1);  // at most N / 2 merges
  Verschmelzung m(l, a);
  // An even count joins only the last two groups first ("0", "1"), so that every later
  // merge joins three and one group is left at the end; joining two at every merge
  // would leave two open groups that no digit tells apart.
  if (m.offeneGruppen() >= 2 && m.offeneGruppen() % 2 == 0) m.verschmelzen(2);
  while (m.offeneGruppen() > 1) m.verschmelzen(3);
  m.abschliessen(l);
  return a;
}

}  // namespace el
