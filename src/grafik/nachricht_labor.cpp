/*
 * Keeps the message page in step with the session's current code and turns the user's commands
 * into a coding job and a cached read of the digit string. Most calls run abgleichen() first,
 * which drops the read step when the code count changes and plans a job keyed by the message count
 * and the code. auftragNehmen() hands that job out once, and fertig() takes back its result only
 * while its number is still the latest. Reads of the digit string are cached in lesung_, keyed by
 * the string's count and the word list.
 */
#include "grafik/nachricht_labor.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "grafik/seiten.h"

namespace el::grafik {

void NachrichtLabor::abgleichen() {
  if (codeStand_ != u_.codeStand()) {
    // A read step of the last code means nothing in the new tree.
    codeStand_ = u_.codeStand();
    leseschritt_ = 0;
  }
  // Planning runs on every sync and not just on a new code, because the message count may have
  // moved too; codierenPlanen returns early when nothing changed.
  codierenPlanen();
}

void NachrichtLabor::codierenPlanen() {
  const std::optional<Codebild>& code = u_.zuletzt().code;
  CodierFall fuer{nachrichtStand_, code};
  // The pair of message count and code names a job, so repeated calls with nothing changed queue
  // no second job.
  if (geplant_ == fuer) return;
  // A new number retires any job still running: its fertig call carries the old number and is
  // dropped.
  ++codierNummer_;
  codierFaellig_.reset();
  if (!code || nachricht_.empty()) {
    // Nothing to code: the empty result at once, no job.
    codiertFuer_ = fuer;
    codiert_ = {};
  } else {
    codierFaellig_.emplace(Auftrag::mit(
        codierNummer_, std::make_shared<Lesesteuerung>(),
        [liste = *u_.liste(), text = nachricht_](Lesesteuerung&) {
          return nachricht::nachrichtbild(liste, text);
        },
        [this](std::uint64_t n, nachricht::Nachrichtbild b) { fertig(n, std::move(b)); }));
  }
  // This is set on the empty path too, so codiertFuer_ == geplant_ marks the empty result as
  // current.
  geplant_ = std::move(fuer);
}

std::optional<Auftrag> NachrichtLabor::auftragNehmen() {
  u_.bild();
  abgleichen();
  std::optional<Auftrag> a = std::move(codierFaellig_);
  // Moving out of an optional leaves it engaged with a moved-from job, so the reset is what makes
  // the job come out only once.
  codierFaellig_.reset();
  return a;
}

void NachrichtLabor::fertig(std::uint64_t nummer, nachricht::Nachrichtbild bild) {
  // With job 5 running, a new message plans job 6; when job 5 then reports, 5 != 6 and its result
  // is dropped.
  if (nummer != codierNummer_) return;  // the message or the code changed since
  codiertFuer_ = geplant_;
  codiert_ = std::move(bild);
}

const nachricht::Nachrichtbild* NachrichtLabor::codiert() {
  u_.bild();
  abgleichen();
  return codiertFuer_ && codiertFuer_ == geplant_ ? &codiert_ : nullptr;
}

const nachricht::Lesebild& NachrichtLabor::gelesen() {
  u_.bild();
  abgleichen();
  static const nachricht::Lesebild kLeer;
  const std::optional<nachricht::Wortliste> liste = u_.liste();
  if (!liste) return kLeer;
  return lesebildFuer(*liste);
}

const nachricht::Lesebild& NachrichtLabor::lesebildFuer(const nachricht::Wortliste& liste) {
  // Comparing counts instead of strings keeps a long digit string from being compared on every
  // call.
  if (!lesung_ || lesung_->stand != gelesenStand_ || lesung_->liste != liste) {
    lesung_.reset();  // the last read's memory first
    Lesung l;
    l.stand = gelesenStand_;
    l.liste = liste;
    if (!gelesen_.empty()) l.bild = nachricht::lesebild(liste, gelesen_);
    lesung_ = std::move(l);
  }
  return lesung_->bild;
}

Ablehnung NachrichtLabor::nachricht(std::string text) {
  if (Ablehnung a = u_.mitCode()) return a;
  abgleichen();
  // Returning before the count goes up keeps geplant_ equal, so no new job is planned.
  if (text == nachricht_) return std::nullopt;  // the same message stays coded
  nachricht_ = std::move(text);
  ++nachrichtStand_;
  return std::nullopt;
}

Ablehnung NachrichtLabor::decodieren(std::string ziffern) {
  if (Ablehnung a = u_.mitCode()) return a;
  abgleichen();
  if (ziffern != gelesen_) {
    gelesen_ = std::move(ziffern);
    ++gelesenStand_;
  }
  leseschritt_ = 0;
  return std::nullopt;
}

Ablehnung NachrichtLabor::leseschritt(long long n) {
  if (Ablehnung a = u_.mitCode()) return a;
  abgleichen();
  const std::size_t schritte = lesebildFuer(*u_.liste()).schritte.size();
  if (schritte == 0) return "no digits read";
  // Step 0 clears the choice; with 3 steps, 0 to 3 pass and 4 is refused.
  if (n < 0 || n > static_cast<long long>(schritte)) {
    return "N out of range 0 to " + std::to_string(schritte);
  }
  leseschritt_ = static_cast<int>(n);
  return std::nullopt;
}

Nachrichtseite NachrichtLabor::seite(std::string* lesepfad) {
  abgleichen();
  static const nachricht::Lesebild kNichtsGelesen;
  const nachricht::Lesebild* lese = &kNichtsGelesen;
  const std::optional<nachricht::Wortliste> liste = u_.liste();
  if (liste) lese = &lesebildFuer(*liste);
  // A new list or digit string can have fewer steps, so step 5 of an old read becomes 3 when 3
  // remain; without a list the step becomes 0.
  leseschritt_ = std::clamp(leseschritt_, 0, static_cast<int>(lese->schritte.size()));
  if (lesepfad != nullptr) {
    *lesepfad = leseschritt_ > 0
                    ? liste->worte[static_cast<std::size_t>(
                          lese->schritte[static_cast<std::size_t>(leseschritt_ - 1)].position)]
                    : "";
  }
  // While a new coding runs, the last result of the same code stays shown.
  const bool gleicherCode = codiertFuer_ && codiertFuer_->second == u_.zuletzt().code;
  Nachrichtseite n = nachrichtseite(liste, nachricht_, gleicherCode ? &codiert_ : nullptr, gelesen_,
                                    *lese, leseschritt_);
  n.codiert = codiertFuer_ == geplant_;
  return n;
}

}  // namespace el::grafik
