// The page "Erweiterung" of the lab: the mean word length per symbol of the six codes on
// the k-th extension, and "Erweiterung k", which enters the k-th extension of the list as
// the new list. The figures are computed once per list, and only when asked for (the
// session asks while the page is in front). Each user action is a command; seite() is
// everything the page shows.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "grafik/labormodell.h"
#include "grafik/laborumfeld.h"

namespace el::grafik {

class ErweiterungLabor {
 public:
  // `u` (the session's) must outlive the page lab.
  explicit ErweiterungLabor(Laborumfeld& u) : u_(u) {}

  // The k of "Erweiterung k": from 2 to the largest k (N^k <= 256).
  Ablehnung kWaehlen(long long k);
  // "Erweiterung k" with the chosen k: needs a list with a positive probability, and lines
  // that fit the bound of an entry; an entry, under its rule.
  Ablehnung erweitern();

  // The page with its figures (computed here once per list).
  Erweiterungsseite seite();
  // The page without the figures: the choice of k and "Erweiterung k" only.
  Erweiterungsseite ohneKennlinie();

  // How often the figures were computed (for tests and the benchmark).
  int berechnet() const { return berechnet_; }

 private:
  // The choice of k and "Erweiterung k" on `e`.
  void bedienung(Erweiterungsseite& e);

  Laborumfeld& u_;
  int kWahl_ = 2;
  std::vector<std::pair<std::string, float>> liste_;  // the list the figures belong to
  std::optional<Erweiterungsseite> figuren_;
  int berechnet_ = 0;
};

}  // namespace el::grafik
