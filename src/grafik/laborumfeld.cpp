/*
 * Gives each page lab a shared context: bild() rereads the picture model from the session and the
 * code record, counting every change of code, and liste() takes its words from the last read. The
 * guards return a refusal text or nothing, and they check reachability before the current code or
 * the entry way.
 */
#include "grafik/laborumfeld.h"

#include <utility>

namespace el::grafik {

Laborumfeld::Laborumfeld(const Sitzung& s, const std::optional<Schrittprotokoll>& code,
                         std::function<bool()> erreichbar)
    : sitzung_(s), code_(code), erreichbar_(std::move(erreichbar)) {}

const GrafikModell& Laborumfeld::bild() {
  GrafikModell neu = grafikModell(sitzung_, code_);
  // Another code: a coding command, a changed list or changed words.
  if (!gesehen_ || neu.code != bild_.code) {
    gesehen_ = true;
    ++codeStand_;
  }
  bild_ = std::move(neu);
  return bild_;
}

std::optional<nachricht::Wortliste> Laborumfeld::liste() const {
  if (!bild_.code) return std::nullopt;
  return nachricht::wortliste(sitzung_, bild_.code->zweige);
}

Ablehnung Laborumfeld::erreichbar() const {
  if (erreichbar_ && !erreichbar_()) return "menu Grafik is hidden";
  return std::nullopt;
}

Ablehnung Laborumfeld::mitCode() {
  if (Ablehnung a = erreichbar()) return a;
  // This goes through bild(), so it rereads the state and may advance codeStand().
  if (!bild().code) return "no current code";
  return std::nullopt;
}

Ablehnung Laborumfeld::eingeben(const std::string& zeilen) const {
  if (Ablehnung a = erreichbar()) return a;
  if (!eingeben_) return "no entry way";
  eingeben_(zeilen);
  return std::nullopt;
}

}  // namespace el::grafik
