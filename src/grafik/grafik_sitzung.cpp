/*
 * Carries out the session of the window Grafik: each command first checks that the window can be
 * reached, then passes on to the page lab or to the entry way. One queue of jobs spans all pages.
 * planen() runs before any job is taken and before any model is built; it reads the program state
 * and updates the Gedächtnis source and the Kompression plan for the pages that are due.
 * quellStand_ ties the page Gedächtnis to the table stamp of Aus Text, so each new count there
 * hands that page its source once.
 */
#include "grafik/grafik_sitzung.h"

#include <algorithm>
#include <utility>

#include "gedaechtnis/beispieltexte.h"
#include "grafik/seiten.h"

namespace el::grafik {

// kSeitenNamen is indexed by the enum's value, so its order must follow that of Seite.
std::string_view seitenName(Seite s) {
  return kSeitenNamen[static_cast<std::size_t>(s)];
}

// A linear search over kSeiten; a name that matches no page gives nothing.
std::optional<Seite> seiteNachName(std::string_view name) {
  for (const Seite s : kSeiten) {
    if (seitenName(s) == name) return s;
  }
  return std::nullopt;
}

// umfeld_ and sitzung_ are declared before the page labs that hold references to them, so they are
// built first.
GrafikSitzung::GrafikSitzung(const Sitzung& s, const std::optional<Schrittprotokoll>& code,
                             std::function<bool()> erreichbar)
    : umfeld_(s, code, std::move(erreichbar)), sitzung_(s) {
  // The page "Gedächtnis" starts on its own sample until "Aus Text" counts a text.
  quellStand_ = ausText_.modell().tabellenStand;
}

GrafikSitzung::~GrafikSitzung() = default;

Ablehnung GrafikSitzung::seite(Seite s) {
  if (Ablehnung a = erreichbar()) return a;
  seite_ = s;
  return std::nullopt;
}

Ablehnung GrafikSitzung::tabelleEingeben(const std::string& zeilen) {
  return umfeld_.eingeben(zeilen);
}

// The window is reachable here, so the source is told that entry is allowed before it yields its
// table; an empty table is refused without reaching the entry way.
Ablehnung GrafikSitzung::ausTextUebernehmen() {
  if (Ablehnung a = erreichbar()) return a;
  ausText_.eingabeErlauben(true);
  const std::optional<std::string> zeilen = ausText_.uebernehmen();
  if (!zeilen) return "the table is empty";
  return tabelleEingeben(*zeilen);
}

Ablehnung GrafikSitzung::kanalUebernehmen() {
  if (Ablehnung a = erreichbar()) return a;
  std::string zeilen;
  if (Ablehnung a = kanal_.listenZeilen(zeilen)) return a;
  return tabelleEingeben(zeilen);
}

// umfeld_.bild() runs first, as in planen(), so the list is read from the current state;
// "Übernehmen" is on only while the window is reachable and an entry way exists.
Kanalseite GrafikSitzung::kanalseite() {
  umfeld_.bild();
  return kanal_.seite(umfeld_.liste(), nachricht_.text(), !erreichbar() && umfeld_.hatEingabeweg());
}

Ablehnung GrafikSitzung::bildKopieren() const {
  if (Ablehnung a = erreichbar()) return a;
  if (seite_ == Seite::Nachricht) return "page Nachricht has no picture";
  if (seite_ == Seite::Kanal && !kanal_.aktuell()) return "page Kanal has no channel yet";
  return std::nullopt;
}

void GrafikSitzung::quelleAbgleichen() {
  const std::uint64_t stand = ausText_.modell().tabellenStand;
  // The page evaluates what "Aus Text" counted, once it counted something; before, the
  // built-in German sample.
  if (stand != quellStand_) {
    quellStand_ = stand;
    // The source is chosen in this order: a file path, then a sample number, then typed text, then
    // the first sample.
    const AusTextQuelle::Herkunft h = ausText_.herkunft();
    const vontext::Art art{h.einheit, h.optionen};
    const auto& beispiele = gedaechtnis::beispieltexte();
    if (!h.pfad.empty()) {
      gedaechtnis_.dateiSetzen(h.pfad, art, "Datei " + h.dateiName);
    } else if (h.probe > 0) {
      // The sample number starts at 1 and is clamped to the last sample: probe 3 with two samples
      // takes index 1.
      const auto& b = beispiele[std::min<std::size_t>(static_cast<std::size_t>(h.probe - 1),
                                                      beispiele.size() - 1)];
      gedaechtnis_.quelleSetzen(b.text, art, "Beispiel: " + b.name);
    } else if (!h.text.empty()) {
      gedaechtnis_.quelleSetzen(h.text, art, "eigener Text");
    } else {  // nothing typed: the German sample, so the page has something to show
      gedaechtnis_.quelleSetzen(beispiele.front().text, art, "Beispiel: " + beispiele.front().name);
    }
  }
}

void GrafikSitzung::kompressionPlanen() {
  // After the page Gedächtnis: its best F_N is drawn here as a line.
  kompression_.planen({umfeld_.liste(), nachricht_.text(), gedaechtnis_.bestesF()});
}

bool GrafikSitzung::vorn(Seite s) const {
  return seite_ == s || alleFaellig_;
}

// With `alle`, both pages are planned whatever page is in front.
void GrafikSitzung::planen(bool alle) {
  umfeld_.bild();
  if (alle || vorn(Seite::Gedaechtnis)) quelleAbgleichen();
  if (alle || vorn(Seite::Kompression)) kompressionPlanen();
}

std::optional<Auftrag> GrafikSitzung::auftragNehmen() {
  planen(false);
  // Jobs are taken in a fixed order, and each source is asked only when the one before it has
  // nothing, so one call hands out at most one job.
  std::optional<Auftrag> a = nachricht_.auftragNehmen();
  if (!a) a = ausText_.auftragNehmen();
  if (!a && vorn(Seite::Gedaechtnis)) a = gedaechtnis_.auftragNehmen();
  // planen() above made the page's job due with the best F_N of the page Gedächtnis as it is now.
  if (!a && vorn(Seite::Kompression)) a = kompression_.auftragNehmen();
  // Once the queue runs dry, the request for every page ends, and later calls plan and take jobs
  // only for the page in front.
  if (!a) alleFaellig_ = false;  // every page's jobs have been handed out
  return a;
}

void GrafikSitzung::sofortAusfuehren() {
  while (std::optional<Auftrag> a = auftragNehmen()) a->ausfuehren()();
}

void GrafikSitzung::alleSeitenPlanen() {
  alleFaellig_ = true;
}

void GrafikSitzung::anhalten() {
  ausText_.anhalten();
  gedaechtnis_.anhalten();
  kompression_.anhalten();
}

const Labormodell& GrafikSitzung::modell() {
  return bauen(false);
}

const Labormodell& GrafikSitzung::alleSeiten() {
  return bauen(true);
}

const Labormodell& GrafikSitzung::bauen(bool alle) {
  planen(alle);
  const GrafikModell& bild = umfeld_.zuletzt();
  Labormodell& m = modell_;
  // `offen` means the window is reachable, because erreichbar() gives no reason.
  const bool offen = !erreichbar();
  m.seite = seite_;
  m.eingabe = offen && umfeld_.hatEingabeweg();
  m.bild = seite_ == Seite::Nachricht ? std::nullopt : std::optional<Seite>(seite_);
  if (seite_ == Seite::Kanal && !kanal_.aktuell()) m.bild.reset();
  m.verteilung = verteilungsseite(bild.verteilung);

  std::string lesepfad;
  // nachricht_.seite() fills the read path, and the code tree follows it on the same pass.
  m.nachricht = nachricht_.seite(&lesepfad);
  m.codebaum = codebaum_.seite(lesepfad);
  const std::optional<nachricht::Wortliste> liste = umfeld_.liste();
  m.kanal = {};
  // The channel's figures are computed only for the page in front or for the whole model;
  // otherwise the page stays empty.
  if (alle || seite_ == Seite::Kanal) m.kanal = kanal_.seite(liste, nachricht_.text(), m.eingabe);

  // The extension's figures: once per list, and only when someone looks at them.
  m.erweiterung =
      alle || seite_ == Seite::Erweiterung ? erweiterung_.seite() : erweiterung_.ohneKennlinie();
  ausText_.eingabeErlauben(m.eingabe);
  m.austext = ausText_.modell();

  if (alle || seite_ == Seite::Gedaechtnis) {
    m.gedaechtnis = gedaechtnis_.seite();
    // The approximation and "Abbrechen" are greyed while the window cannot be reached, even if the
    // lab would allow them.
    m.gedaechtnis.naehern = m.gedaechtnis.naehern && offen;
    m.gedaechtnis.abbrechen = m.gedaechtnis.abbrechen && offen;
  } else {
    m.gedaechtnis = {};
  }
  m.kompression = alle || seite_ == Seite::Kompression
                      ? kompression_.seite()
                      : KompressionLabor::ohneFiguren(liste.has_value());
  return m;
}

}  // namespace el::grafik
