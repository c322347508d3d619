/*
 * Runs the page "Kompression" as background jobs: planen compares the inputs with those of the
 * figures shown and of the latest job, stops a running job through its shared Lesesteuerung and
 * makes a new numbered Auftrag due, which the caller takes once with auftragNehmen. The job hands
 * its page back through fertig, which keeps it only while its number is the latest and no stop was
 * asked for; seite adds the computing state to the kept page.
 */
#include "grafik/kompression_labor.h"

#include "grafik/kompressionsseite.h"

namespace el::grafik {

void KompressionLabor::planen(KompressionEingabe e) {
  // Inputs equal to those shown or already computing start no job, so planning the same inputs
  // again never restarts a computation.
  if (fuer_ == e || geplant_ == e) return;
  if (steuerung_) steuerung_->stopp = true;  // the running job is moot
  steuerung_ = std::make_shared<Lesesteuerung>();
  abgebrochen_ = false;
  // Until the job reports, the page names the message but shows no figures of another one.
  const Kompressionsseite leer = kompressionsseite(e.liste, {}, std::nullopt);
  seite_ = {};
  seite_.aktiv = leer.aktiv;
  seite_.hinweis = leer.hinweis;
  seite_.nachricht = e.nachricht;
  // The work lambda holds its own copies of list, message and F, taken before e is moved into
  // geplant_ below; the number lets fertig recognise a superseded job.
  faellig_.emplace(Auftrag::mit(
      ++nummer_, steuerung_,
      [liste = e.liste, text = e.nachricht, f = e.bestesF](Lesesteuerung& s) {
        return kompressionsseite(liste, text, f, &s);
      },
      [this](std::uint64_t n, Kompressionsseite k) { fertig(n, std::move(k)); }));
  geplant_ = std::move(e);
}

bool KompressionLabor::rechnet() const {
  return geplant_ && geplant_ != fuer_ && !abgebrochen_;
}

Ablehnung KompressionLabor::abbrechen() {
  if (Ablehnung a = u_.erreichbar()) return a;
  if (!rechnet()) return "nothing is being computed";
  anhalten();
  return std::nullopt;
}

void KompressionLabor::anhalten() {
  if (!rechnet()) return;
  steuerung_->stopp = true;
  // A job not yet taken is dropped, so it never starts.
  faellig_.reset();
  abgebrochen_ = true;
}

std::optional<Auftrag> KompressionLabor::auftragNehmen() {
  std::optional<Auftrag> a = std::move(faellig_);
  faellig_.reset();
  return a;
}

void KompressionLabor::fertig(std::uint64_t nummer, Kompressionsseite s) {
  // abgebrochen_ is reset only by planen, so a stopped page stays without figures until the inputs
  // change.
  if (nummer != nummer_ || abgebrochen_) return;  // superseded or stopped
  seite_ = std::move(s);
  fuer_ = geplant_;
}

Kompressionsseite KompressionLabor::seite() const {
  Kompressionsseite k = seite_;
  k.rechnet = rechnet();
  k.abbrechen = k.rechnet && !u_.erreichbar();
  k.stand = k.rechnet ? "Wird berechnet …" : abgebrochen_ ? "Abgebrochen." : "";
  return k;
}

Kompressionsseite KompressionLabor::ohneFiguren(bool mitCode) {
  Kompressionsseite k;
  k.aktiv = mitCode;
  return k;
}

}  // namespace el::grafik
