// The lab session of the window Grafik: the twin of the main window's Hauptfenster for
// the picture window. It owns what the user chooses there (the page in front, the replay
// step, the message, the digit string being read and the chosen read step, the k of the
// extension), offers every action of the window as a command, and yields the complete
// model of all pages. The Qt window and the driver call the same commands; neither keeps
// a state or a rule of its own. It reads the program state and never changes it: an entry
// into the input pane goes to the owner's entry way, which runs the main window's events.
//
// The rule of every command (the window greys what would be refused, the driver refuses
// it with the same reason, and a refused command changes nothing):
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
//     "Abbrechen" there needs a job computing.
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
#include "grafik/gedaechtnis_labor.h"
#include "grafik/hintergrund.h"
#include "grafik/kanal_labor.h"
#include "grafik/labormodell.h"
#include "nachricht/nachrichtbild.h"
#include "nachricht/wortliste.h"
#include "state/sitzung.h"

namespace el::grafik {

// Where an entry of the lab goes: the lines into the input pane and the acceptance, run
// as the main window's own events by the session's owner.
using Eingabeweg = std::function<void(const std::string& zeilen)>;

class GrafikSitzung {
 public:
  // `s` and `code` (the main window's state and the record of its current code) must
  // outlive the session; `erreichbar` tells whether the menu "Grafik" is shown.
  GrafikSitzung(const Sitzung& s, const std::optional<Schrittprotokoll>& code,
                std::function<bool()> erreichbar);
  ~GrafikSitzung();
  GrafikSitzung(const GrafikSitzung&) = delete;
  GrafikSitzung& operator=(const GrafikSitzung&) = delete;

  void eingabewegSetzen(Eingabeweg weg) { eingeben_ = std::move(weg); }
  // The longest text an entry may take (the driver's line bound): a larger extension is
  // refused.
  void zeilenGrenzeSetzen(std::size_t grenze) { zeilenGrenze_ = grenze; }

  // ---- commands ----
  Ablehnung seite(Seite s);
  Ablehnung schrittVor();
  Ablehnung schrittZurueck();
  Ablehnung alleSchritte();
  Ablehnung schritt(long long n);
  Ablehnung nachricht(std::string text);      // the message typed on "Nachricht"
  Ablehnung decodieren(std::string ziffern);  // "Decodieren" on that digit string
  Ablehnung leseschritt(long long n);         // choose read step n (1 up; 0: none)
  Ablehnung kWaehlen(long long k);            // the k of "Erweiterung k"
  Ablehnung erweitern();                      // "Erweiterung k" with the chosen k
  // Any table the lab enters ("Aus Text …" too): the lines through the entry way.
  Ablehnung tabelleEingeben(const std::string& zeilen);
  // "Bild kopieren": refused where the page in front has no picture.
  Ablehnung bildKopieren() const;
  // The page "Kanal": its choices are commands of its lab; "Als Liste übernehmen" is an
  // entry and so the session's.
  KanalLabor& kanal() { return kanal_; }
  Ablehnung kanalUebernehmen();
  // The page "Kanal" for the current list and message (computed as modell() computes it).
  Kanalseite kanalseite();
  // "Übernehmen" of "Aus Text": the source's table through the entry way.
  Ablehnung ausTextUebernehmen();
  // The source of "Aus Text"; its commands are the dialog's (see the rule above).
  AusTextQuelle& ausText() { return ausText_; }

  // ---- jobs: one queue for the slow work of every page ----
  // The next due job, once; nothing when none is due. The message's coding comes first,
  // then the count of "Aus Text", then the job of "Gedächtnis" or "Kompression" while that
  // page is in front. Its completion applies the result here; the result of a job that
  // was superseded or stopped meanwhile is dropped.
  std::optional<Auftrag> auftragNehmen();
  // Runs every due job in this thread until none is due (the driver's way).
  void sofortAusfuehren();
  // Tells every running job to stop, whatever the guards (the window closing).
  void anhalten();
  // The message coded with the current code, once its job has run; nullptr before.
  const nachricht::Nachrichtbild* codiert();
  // The digit string read back with the current code: read once per string and list,
  // then kept (empty without a code or digits).
  const nachricht::Lesebild& gelesen();

  // The page "Gedächtnis": its source (set directly; the page otherwise follows what "Aus
  // Text" counted), the approximation's controls, "Neu ziehen" (the
  // next seed) and "Abbrechen" of the evaluation.
  Ablehnung gedaechtnisQuelle(std::string text, const vontext::Art& art, std::string name);
  Ablehnung naeherungsOrdnung(long long k);
  Ablehnung naeherungsLaenge(long long n);
  Ablehnung naeherungsSaat(long long s);
  Ablehnung neuZiehen();
  Ablehnung gedaechtnisAbbrechen();
  // With `sofort` (the driver) modell() runs the due jobs of "Gedächtnis" and
  // "Kompression" itself, and the commands of "Gedächtnis" run its due jobs first.
  void sofortRechnen(bool sofort) { sofort_ = sofort; }

  // The page "Kompression": its figures are a job, made due by modell() while the page is
  // in front (or asked for) and its message, list or best F_N changed; the page shows
  // none until the job reports. "Abbrechen" stops it; the page then stays without figures
  // until one of those changes. A result of a superseded or stopped job is ignored.
  Ablehnung kompressionAbbrechen();

  // The complete model after the last command and the current program state. The
  // extension's figures are computed only while its page is in front or when
  // `mitErweiterung` asks for them, and once per list; the same holds for the page
  // "Gedächtnis" (whose jobs run only in front, or at once with `sofort`).
  const Labormodell& modell(bool mitErweiterung = false);

  // How often the extension's figures were computed (for tests and the benchmark).
  int erweiterungBerechnet() const;

 private:
  struct Cache;
  Ablehnung erreichbar() const;
  Ablehnung mitCode();
  void abgleichen();
  // The page "Gedächtnis" takes the text of "Aus Text" when that counted anew.
  void quelleAbgleichen();
  void codierenPlanen();
  void nachrichtFertig(std::uint64_t nummer, nachricht::Nachrichtbild bild);
  const nachricht::Lesebild& lesebildFuer(const nachricht::Wortliste& liste);

  const Sitzung& sitzung_;
  const std::optional<Schrittprotokoll>& code_;
  std::function<bool()> erreichbar_;
  Eingabeweg eingeben_;
  Seite seite_ = Seite::Verteilung;
  int schritt_ = 0;
  std::string nachricht_;
  std::uint64_t nachrichtStand_ = 0;  // counts the messages set, so jobs need no copy of it
  std::string gelesen_;
  std::uint64_t gelesenStand_ = 0;  // counts the digit strings set
  // The last read: the digit string (by its count) and the list it was read with.
  struct Lesung {
    std::uint64_t stand = 0;
    nachricht::Wortliste liste;
    nachricht::Lesebild bild;
  };
  std::optional<Lesung> lesung_;
  int leseschritt_ = 0;
  int kWahl_ = 2;
  std::size_t zeilenGrenze_ = std::size_t{64} << 20;
  KanalLabor kanal_{sitzung_};
  GedaechtnisLabor gedaechtnis_;
  bool sofort_ = false;
  std::uint64_t quellStand_ = 0;  // the table of "Aus Text" the page last took its text from
  std::unique_ptr<Cache> cache_;
  Labormodell modell_;
  AusTextQuelle ausText_;

  // The coding of the message: the message and code of the latest job, the job not yet
  // taken, and the last result with the message and code it belongs to.
  std::uint64_t codierNummer_ = 0;
  // The message by its count (nachrichtStand_) and the code.
  using CodierFall = std::pair<std::uint64_t, std::optional<Codebild>>;
  std::optional<CodierFall> geplant_;
  std::optional<Auftrag> codierFaellig_;
  std::optional<CodierFall> codiertFuer_;
  nachricht::Nachrichtbild codiert_;

  // The page "Kompression", computed once per message, list and best F_N: what the shown
  // figures belong to, what the latest job computes, and that job until it is taken.
  struct KompressionFuer {
    std::optional<nachricht::Wortliste> liste;
    std::string nachricht;
    std::optional<std::pair<double, int>> bestesF;
    bool operator==(const KompressionFuer&) const = default;
  };
  void kompressionPlanen(KompressionFuer fuer);
  std::optional<Auftrag> kompressionNehmen();
  void kompressionFertig(std::uint64_t nummer, Kompressionsseite s);
  void kompressionAnhalten();
  bool kompressionRechnet() const;
  std::optional<KompressionFuer> kompressionFuer_;
  std::optional<KompressionFuer> kompressionGeplant_;
  std::optional<Auftrag> kompressionFaellig_;
  std::uint64_t kompressionNummer_ = 0;
  std::shared_ptr<Lesesteuerung> kompressionSteuerung_;
  bool kompressionAbgebrochen_ = false;
  Kompressionsseite kompression_;
};

}  // namespace el::grafik
