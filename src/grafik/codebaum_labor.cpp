#include "grafik/codebaum_labor.h"

#include <algorithm>

#include "grafik/seiten.h"

namespace el::grafik {

int CodebaumLabor::abgleichen() {
  const GrafikModell& b = u_.zuletzt();
  const int schritte = b.code ? static_cast<int>(b.code->schritte.size()) : 0;
  if (codeStand_ != u_.codeStand()) {
    codeStand_ = u_.codeStand();
    schritt_ = schritte;
  }
  schritt_ = std::clamp(schritt_, 0, schritte);
  return schritte;
}

Ablehnung CodebaumLabor::schrittVor() {
  if (Ablehnung a = u_.mitCode()) return a;
  if (schritt_ >= abgleichen()) return "already at the last step";
  ++schritt_;
  return std::nullopt;
}

Ablehnung CodebaumLabor::schrittZurueck() {
  if (Ablehnung a = u_.mitCode()) return a;
  abgleichen();
  if (schritt_ == 0) return "already at step 0";
  --schritt_;
  return std::nullopt;
}

Ablehnung CodebaumLabor::alleSchritte() {
  if (Ablehnung a = u_.mitCode()) return a;
  const int n = abgleichen();
  if (schritt_ == n) return "already at the last step";
  schritt_ = n;
  return std::nullopt;
}

Ablehnung CodebaumLabor::schritt(long long n) {
  if (Ablehnung a = u_.mitCode()) return a;
  const int anzahl = abgleichen();
  if (n < 0 || n > anzahl) return "N out of range 0 to " + std::to_string(anzahl);
  schritt_ = static_cast<int>(n);
  return std::nullopt;
}

Codebaumseite CodebaumLabor::seite(const std::string& lesepfad) {
  abgleichen();
  return codebaumseite(u_.zuletzt().code, schritt_, lesepfad);
}

}  // namespace el::grafik
