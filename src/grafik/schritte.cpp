#include "grafik/schritte.h"

#include <algorithm>
#include <array>
#include <utility>

namespace el::grafik {

std::vector<std::string> replay(const std::vector<Schritt>& schritte, std::size_t anzahl,
                                const std::vector<int>& zeilen) {
  std::vector<std::string> worte(zeilen.size());
  // Position of each table row in `zeilen`; -1 for rows that are not listed.
  std::array<int, kZeilen> stelleVon{};
  stelleVon.fill(-1);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i] >= 0 && zeilen[i] < kZeilen) {
      stelleVon[static_cast<std::size_t>(zeilen[i])] = static_cast<int>(i);
    }
  }
  const std::size_t ende = std::min(anzahl, schritte.size());
  for (std::size_t k = 0; k < ende; ++k) {
    const Schritt& schritt = schritte[k];
    for (const Zuteilung& z : schritt.zuteilungen) {
      // A row outside the table or the list takes no part.
      if (z.zeile < 0 || z.zeile >= kZeilen) continue;
      const int i = stelleVon[static_cast<std::size_t>(z.zeile)];
      if (i < 0) continue;
      std::string& w = worte[static_cast<std::size_t>(i)];
      if (schritt.stelle == Stelle::Vorne) {
        w.insert(0, z.ziffern);
      } else {
        w += z.ziffern;
      }
    }
  }
  return worte;
}

namespace {

// The listeners: few, owned by their Mitschnitt objects; the program has one thread.
std::vector<std::pair<const Sitzung*, Protokoll*>>& hoerer() {
  static std::vector<std::pair<const Sitzung*, Protokoll*>> liste;
  return liste;
}

Protokoll* hoererVon(const Sitzung* s) {
  for (const auto& [sitzung, protokoll] : hoerer()) {
    if (sitzung == s) return protokoll;
  }
  return nullptr;
}

void setzeHoerer(const Sitzung* s, Protokoll* p) {
  auto& liste = hoerer();
  for (auto it = liste.begin(); it != liste.end(); ++it) {
    if (it->first != s) continue;
    if (p == nullptr) {
      liste.erase(it);
    } else {
      it->second = p;
    }
    return;
  }
  if (p != nullptr) liste.emplace_back(s, p);
}

}  // namespace

Mitschnitt::Mitschnitt(const Sitzung& s, Protokoll& p) : sitzung_(&s), vorher_(hoererVon(&s)) {
  setzeHoerer(sitzung_, &p);
}

Mitschnitt::~Mitschnitt() {
  setzeHoerer(sitzung_, vorher_);
}

Protokoll* protokollBeginnen(const Sitzung& s, Codeart art) {
  Protokoll* p = hoererVon(&s);
  // Nobody listens: the command records nothing.
  if (p == nullptr) return nullptr;
  p->art = art;
  p->zeilen.clear();
  for (int i = 0; i <= s.Letzter; ++i) p->zeilen.push_back(s.Reihe[static_cast<std::size_t>(i)]);
  p->schritte.clear();
  return p;
}

void Aufzeichner::schritt(Stelle stelle, Schrittinfo info) {
  if (protokoll_ == nullptr) return;
  protokoll_->schritte.push_back({stelle, {}, std::move(info)});
}

void Aufzeichner::gib(int zeile, std::string_view ziffern) {
  // Inactive, or no step opened yet: nothing to add to.
  if (protokoll_ == nullptr || protokoll_->schritte.empty()) return;
  protokoll_->schritte.back().zuteilungen.push_back({zeile, std::string(ziffern)});
}

Schritt* Aufzeichner::letzter() {
  if (protokoll_ == nullptr || protokoll_->schritte.empty()) return nullptr;
  return &protokoll_->schritte.back();
}

}  // namespace el::grafik
