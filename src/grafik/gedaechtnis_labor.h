// The page "Gedächtnis" of the lab: its source text and what a symbol is, the evaluation
// of that text (N-gram entropies, then the compressors) as jobs off the owner's thread,
// and the approximation the user draws (order, length, seed, "Neu ziehen"). Each user
// action is a command; seite() is everything the page shows.
//
// The rules: a changed source drops the old figures and makes a counting job due; once
// counted, a job for the compressors follows (they are the slow part, so the table shows
// first). "Abbrechen" stops whatever job runs; the page then keeps what it has. A result
// of a job that was superseded or stopped is ignored. The approximation is drawn on the
// owner's thread from the counted text (at most kLaengsteSeitennaeherung symbols, so it
// stays quick and readable). A job that runs out of memory ends with a message saying
// so; the page keeps the figures it has.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "gedaechtnis/auswertung.h"
#include "gedaechtnis/gedaechtnisbild.h"
#include "grafik/hintergrund.h"
#include "grafik/labormodell.h"
#include "grafik/laborumfeld.h"
#include "vontext/voreinstellungen.h"

namespace el::grafik {

inline constexpr std::uint64_t kLaengsteSeitennaeherung = 10000;

// What a job of the page yields; no evaluation when it was stopped.
struct GedaechtnisErgebnis {
  std::shared_ptr<const gedaechtnis::Auswertung> auswertung;
  std::optional<gedaechtnis::Gedaechtnisbild> bild;
  bool mitKompression = false;  // the compressors ran
  std::string fehler;           // why a file could not be read, or that memory ran out
};

class GedaechtnisLabor {
 public:
  // The source at start: the first built-in sample, letters with the blank as a symbol.
  explicit GedaechtnisLabor(Laborumfeld& u);
  ~GedaechtnisLabor();
  GedaechtnisLabor(const GedaechtnisLabor&) = delete;
  GedaechtnisLabor& operator=(const GedaechtnisLabor&) = delete;

  // The text to evaluate, what a symbol is, and how the page names the source. The same
  // source again changes nothing.
  void quelleSetzen(std::string text, const vontext::Art& art, std::string name);
  // A file as the source: read in pieces in the counting job; `name` as messages name it.
  void dateiSetzen(std::string pfad, const vontext::Art& art, std::string name);

  // Commands: the approximation's order, length and seed, "Neu ziehen" (the next seed)
  // and "Abbrechen" of the evaluation; each needs the window reachable.
  Ablehnung ordnung(long long k);
  Ablehnung laenge(long long n);
  Ablehnung saat(long long s);
  Ablehnung neuZiehen();
  Ablehnung abbrechen();
  // Stops whatever job runs, whatever the guards (the window closing).
  void anhalten();
  // The driver's way: the approximation's commands run the due jobs first, so they act on
  // the text counted.
  void sofortRechnen(bool sofort) { sofort_ = sofort; }

  // The job to run next, once; nothing when none is due. Its completion calls fertig().
  std::optional<Auftrag> auftragNehmen();
  // The result of job `nummer`; ignored unless it is the latest.
  void fertig(std::uint64_t nummer, GedaechtnisErgebnis e);
  // Runs every due job in this thread (the driver's way).
  void sofortAusfuehren();
  // A job is due or running.
  bool rechnet() const;

  Gedaechtnisseite seite();
  // The best F_N of the figures counted so far, with its N; nothing before.
  std::optional<std::pair<double, int>> bestesF() const {
    if (!bild_ || !bild_->bestesF || !bild_->bestesN) return std::nullopt;
    return std::make_pair(*bild_->bestesF, *bild_->bestesN);
  }

 private:
  enum class Phase { Zaehlen, Komprimieren, Fertig };
  // Why the approximation cannot be changed now: the window unreachable, the text not
  // counted or without a symbol. Runs the due jobs first in the driver's way.
  Ablehnung naeherungBereit();
  void stoppen();
  void neuerAuftrag();

  Laborumfeld& umfeld_;
  bool sofort_ = false;
  std::shared_ptr<const std::string> text_;
  std::string pfad_;    // a file instead of text_
  std::string fehler_;  // why the file could not be read
  vontext::Art art_;
  std::string name_;
  Naeherungswahl wahl_;

  Phase phase_ = Phase::Zaehlen;
  bool faellig_ = true;  // the job of phase_ waits to be taken
  bool laeuft_ = false;  // taken and not reported yet
  bool abgebrochen_ = false;
  std::uint64_t nummer_ = 0;
  std::shared_ptr<Lesesteuerung> steuerung_;
  std::shared_ptr<gedaechtnis::Kompressionsstand> kompressionsstand_;  // of the running job
  std::shared_ptr<const gedaechtnis::Auswertung> auswertung_;
  std::optional<gedaechtnis::Gedaechtnisbild> bild_;

  std::optional<Naeherungswahl> gezogenMit_;  // what naeherung_ was drawn with
  std::string naeherung_;
};

// What a symbol is, in words ("Buchstaben, Groß und klein zusammen, mit Leerzeichen").
std::string artText(const vontext::Art& art);

}  // namespace el::grafik
