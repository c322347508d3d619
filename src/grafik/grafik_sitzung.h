// The lab session of the window Grafik: the twin of the main window's Hauptfenster for
// the picture window. It keeps only what belongs to the window as a whole: whether it
// can be reached, the page in front, the entry way, and one queue for the slow work of
// every page. Each page's own choices and commands live in its page lab (CodebaumLabor,
// NachrichtLabor, ErweiterungLabor, KompressionLabor, GedaechtnisLabor, AusTextQuelle),
// which the session hands out and which share its Laborumfeld. The Qt window and the
// driver call the same commands. The session reads the program state and never changes
// it: an entry into the input pane goes to the owner's entry way, which runs the main
// window's events.
//
// The rule of every command (the window greys what would be refused, the driver refuses
// it with the same reason, and a refused command changes nothing). Reasons are English,
// as the driver prints them, except a refused typed channel matrix, whose reason is the
// page's own German message per bad row.
//   - The window can be reached only while the menu "Grafik" is shown; before that every
//     command is refused ("menu Grafik is hidden").
//   - Replay and the pages "Nachricht" and "Kompression" need a current code ("no current
//     code"); a step beyond the range is refused ("already at step 0", "already at the last step",
//     "N out of range 0 to S").
//   - A read step needs digits read ("no digits read") and lies in 0 to their steps.
//   - "Erweiterung k" needs a list of two or more symbols with a positive probability and
//     k from 2 to the largest k (N^k <= 256).
//   - "Bild kopieren" has no picture on the page "Nachricht".
//   - The channel and the transmission of the page "Kanal" are choices of the lab alone (they
//     enter nothing), so they are taken whether or not the menu "Grafik" is shown; a bad
//     matrix is refused whole with one message per bad row, P outside [0, 1], Q outside 2 to
//     16 and a repetition length other than 3, 5, 7 or 9 are refused. "Als Liste
//     übernehmen" is an entry: it needs the menu "Grafik", a channel, and an achieving input
//     with a positive probability.
//   - "Aus Text": the dialog's own choices (sample, text, file, options) edit only its
//     source and act whenever the dialog acts (not while a file is read, except
//     "Abbrechen"); "Übernehmen" is an entry and follows the first rule, and needs a table.
//   - The approximation of "Gedächtnis" needs the text counted and holding a symbol;
//     "Abbrechen" there and on "Kompression" needs a job computing.
//
// Slow figures are computed only for a page in front: modell() builds the page in front
// from its lab and the others without their figures, and a page's job is due only while
// it is in front. alleSeiten() (the driver's whole model, a lesson's export) builds every
// page with its figures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "coding/schrittprotokoll.h"
#include "grafik/aus_text_quelle.h"
#include "grafik/codebaum_labor.h"
#include "grafik/erweiterung_labor.h"
#include "grafik/gedaechtnis_labor.h"
#include "grafik/hintergrund.h"
#include "grafik/kanal_labor.h"
#include "grafik/kompression_labor.h"
#include "grafik/labormodell.h"
#include "grafik/laborumfeld.h"
#include "grafik/nachricht_labor.h"
#include "state/sitzung.h"

namespace el::grafik {

class GrafikSitzung {
 public:
  // `s` and `code` (the main window's state and the record of its current code) must
  // outlive the session; `erreichbar` tells whether the menu "Grafik" is shown.
  GrafikSitzung(const Sitzung& s, const std::optional<Schrittprotokoll>& code,
                std::function<bool()> erreichbar);
  ~GrafikSitzung();
  GrafikSitzung(const GrafikSitzung&) = delete;
  GrafikSitzung& operator=(const GrafikSitzung&) = delete;

  void eingabewegSetzen(Eingabeweg weg) { umfeld_.eingabewegSetzen(std::move(weg)); }
  // The longest text an entry may take (the driver's line bound): a larger extension is
  // refused.
  void zeilenGrenzeSetzen(std::size_t grenze) { umfeld_.zeilenGrenzeSetzen(grenze); }

  // ---- the window's own commands ----
  Ablehnung seite(Seite s);
  // Any table the lab enters ("Aus Text …" too): the lines through the entry way.
  Ablehnung tabelleEingeben(const std::string& zeilen);
  // "Bild kopieren": refused where the page in front has no picture.
  Ablehnung bildKopieren() const;

  // ---- the page labs ----
  CodebaumLabor& codebaum() { return codebaum_; }
  NachrichtLabor& nachricht() { return nachricht_; }
  ErweiterungLabor& erweiterung() { return erweiterung_; }
  KompressionLabor& kompression() { return kompression_; }
  // The page "Kanal": its choices are commands of its lab; "Als Liste übernehmen" is an
  // entry and so the session's.
  KanalLabor& kanal() { return kanal_; }
  Ablehnung kanalUebernehmen();
  // The page "Kanal" for the current list and message (computed as modell() computes it).
  Kanalseite kanalseite();
  // The source of "Aus Text"; its commands are the dialog's (see the rule above).
  AusTextQuelle& ausText() { return ausText_; }
  // "Übernehmen" of "Aus Text": the source's table through the entry way.
  Ablehnung ausTextUebernehmen();

  // The page "Gedächtnis": it follows what "Aus Text" counted (its source can also be set
  // directly).
  GedaechtnisLabor& gedaechtnis() { return gedaechtnis_; }

  // ---- jobs: one queue for the slow work of every page ----
  // The next due job, once; nothing when none is due. The message's coding comes first,
  // then the count of "Aus Text", then the job of the page in front ("Gedächtnis" or
  // "Kompression"). Its completion applies the result here; the result of a job that was
  // superseded or stopped meanwhile is dropped.
  std::optional<Auftrag> auftragNehmen();
  // Runs every due job in this thread until none is due (the driver's way).
  void sofortAusfuehren();
  // Makes the jobs of every page due, as if each were in front, until the queue has run
  // dry (before alleSeiten()).
  void alleSeitenPlanen();
  // The driver's way: the commands of "Gedächtnis" run its due jobs first, so they act on
  // the text counted.
  void sofortRechnen(bool sofort) { gedaechtnis_.sofortRechnen(sofort); }
  // Tells every running job to stop, whatever the guards (the window closing).
  void anhalten();

  // ---- models ----
  // The window as it shows after the last command and the current program state: the
  // page in front with its figures, the others without theirs.
  // Pages whose inputs changed plan their jobs here; no job runs.
  const Labormodell& modell();
  // Every page with its figures as far as their jobs have reported (after
  // alleSeitenPlanen() and sofortAusfuehren(), all of them).
  const Labormodell& alleSeiten();

  // How often the extension's figures were computed (for tests and the benchmark).
  int erweiterungBerechnet() const { return erweiterung_.berechnet(); }

 private:
  Ablehnung erreichbar() const { return umfeld_.erreichbar(); }
  const Labormodell& bauen(bool alle);
  // Whether the jobs of page `s` are due: in front, or every page's asked for.
  bool vorn(Seite s) const;
  // Reads the program state, and plans the jobs of the pages in front (or of all) whose
  // inputs changed.
  void planen(bool alle);
  // The page "Gedächtnis" takes the text of "Aus Text" when that counted anew.
  void quelleAbgleichen();
  // The page "Kompression" computes from the message, the list and the best F_N.
  void kompressionPlanen();

  Laborumfeld umfeld_;
  const Sitzung& sitzung_;
  Seite seite_ = Seite::Verteilung;
  bool alleFaellig_ = false;
  Labormodell modell_;
  CodebaumLabor codebaum_{umfeld_};
  NachrichtLabor nachricht_{umfeld_};
  ErweiterungLabor erweiterung_{umfeld_};
  KompressionLabor kompression_{umfeld_};
  KanalLabor kanal_{sitzung_};
  GedaechtnisLabor gedaechtnis_{umfeld_};
  std::uint64_t quellStand_ = 0;  // the table of "Aus Text" the page last took its text from
  AusTextQuelle ausText_;
};

}  // namespace el::grafik
