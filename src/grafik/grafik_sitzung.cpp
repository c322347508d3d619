#include "grafik/grafik_sitzung.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "erweiterung/erweiterung.h"
#include "erweiterung/erweiterungsbild.h"
#include "erweiterung/kennlinie.h"
#include "gedaechtnis/beispieltexte.h"
#include "grafik/aktueller_code.h"
#include "grafik/kompressionsseite.h"
#include "grafik/seiten.h"
#include "nachricht/nachrichtbild.h"
#include "nachricht/wortliste.h"

namespace el::grafik {

std::string_view seitenName(Seite s) {
  return kSeitenNamen[static_cast<std::size_t>(s)];
}

std::optional<Seite> seiteNachName(std::string_view name) {
  for (const Seite s : kSeiten) {
    if (seitenName(s) == name) return s;
  }
  return std::nullopt;
}

// What the session remembers between commands: the code last seen (a different one
// restarts the replay and drops the chosen read step) and the extension's figures of the
// list they were computed for.
struct GrafikSitzung::Cache {
  GrafikModell bild;
  bool gesehen = false;
  std::optional<Codebild> letzterCode;
  std::vector<std::pair<std::string, float>> erweiterungsListe;
  std::optional<Erweiterungsseite> erweiterung;
  int berechnet = 0;
};

GrafikSitzung::GrafikSitzung(const Sitzung& s, const std::optional<Schrittprotokoll>& code,
                             std::function<bool()> erreichbar)
    : sitzung_(s),
      code_(code),
      erreichbar_(std::move(erreichbar)),
      cache_(std::make_unique<Cache>()) {
  // The page "Gedächtnis" starts on its own sample until "Aus Text" counts a text.
  quellStand_ = ausText_.modell().tabellenStand;
}

GrafikSitzung::~GrafikSitzung() = default;

int GrafikSitzung::erweiterungBerechnet() const {
  return cache_->berechnet;
}

void GrafikSitzung::abgleichen() {
  cache_->bild = grafikModell(sitzung_, code_);
  // Another code (a coding command, a changed list or changed words) shows complete, with
  // no read step chosen: a path of the last code means nothing in the new tree.
  if (!cache_->gesehen || cache_->bild.code != cache_->letzterCode) {
    cache_->gesehen = true;
    cache_->letzterCode = cache_->bild.code;
    schritt_ = cache_->bild.code ? static_cast<int>(cache_->bild.code->schritte.size()) : 0;
    leseschritt_ = 0;
  }
  codierenPlanen();
}

void GrafikSitzung::codierenPlanen() {
  CodierFall fuer{nachrichtStand_, cache_->bild.code};
  if (geplant_ == fuer) return;
  ++codierNummer_;
  codierFaellig_.reset();
  if (!cache_->bild.code || nachricht_.empty()) {
    // Nothing to code: the empty result at once, no job.
    codiertFuer_ = fuer;
    codiert_ = {};
  } else {
    codierFaellig_.emplace(Auftrag::mit(
        codierNummer_, std::make_shared<Lesesteuerung>(),
        [liste = nachricht::wortliste(sitzung_, cache_->bild.code->zweige),
         text = nachricht_](Lesesteuerung&) { return nachricht::nachrichtbild(liste, text); },
        [this](std::uint64_t n, nachricht::Nachrichtbild b) { nachrichtFertig(n, std::move(b)); }));
  }
  geplant_ = std::move(fuer);
}

std::optional<Auftrag> GrafikSitzung::auftragNehmen() {
  abgleichen();
  std::optional<Auftrag> a = std::move(codierFaellig_);
  codierFaellig_.reset();
  if (!a) a = ausText_.auftragNehmen();
  if (!a && seite_ == Seite::Gedaechtnis) {
    quelleAbgleichen();
    a = gedaechtnis_.auftragNehmen();
  }
  if (!a && seite_ == Seite::Kompression) a = kompressionNehmen();
  return a;
}

void GrafikSitzung::anhalten() {
  ausText_.anhalten();
  (void)gedaechtnis_.abbrechen();
  kompressionAnhalten();
}

void GrafikSitzung::nachrichtFertig(std::uint64_t nummer, nachricht::Nachrichtbild bild) {
  if (nummer != codierNummer_) return;  // the message or the code changed since
  codiertFuer_ = geplant_;
  codiert_ = std::move(bild);
}

void GrafikSitzung::sofortAusfuehren() {
  while (std::optional<Auftrag> a = auftragNehmen()) a->ausfuehren()();
}

const nachricht::Nachrichtbild* GrafikSitzung::codiert() {
  abgleichen();
  return codiertFuer_ && codiertFuer_ == geplant_ ? &codiert_ : nullptr;
}

const nachricht::Lesebild& GrafikSitzung::gelesen() {
  abgleichen();
  static const nachricht::Lesebild kLeer;
  if (!cache_->bild.code) return kLeer;
  return lesebildFuer(nachricht::wortliste(sitzung_, cache_->bild.code->zweige));
}

const nachricht::Lesebild& GrafikSitzung::lesebildFuer(const nachricht::Wortliste& liste) {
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

Ablehnung GrafikSitzung::erreichbar() const {
  if (erreichbar_ && !erreichbar_()) return "menu Grafik is hidden";
  return std::nullopt;
}

Ablehnung GrafikSitzung::mitCode() {
  if (Ablehnung a = erreichbar()) return a;
  abgleichen();
  if (!cache_->bild.code) return "no current code";
  return std::nullopt;
}

Ablehnung GrafikSitzung::seite(Seite s) {
  if (Ablehnung a = erreichbar()) return a;
  seite_ = s;
  return std::nullopt;
}

Ablehnung GrafikSitzung::schrittVor() {
  if (Ablehnung a = mitCode()) return a;
  if (schritt_ >= static_cast<int>(cache_->bild.code->schritte.size())) {
    return "already at the last step";
  }
  ++schritt_;
  return std::nullopt;
}

Ablehnung GrafikSitzung::schrittZurueck() {
  if (Ablehnung a = mitCode()) return a;
  if (schritt_ == 0) return "already at step 0";
  --schritt_;
  return std::nullopt;
}

Ablehnung GrafikSitzung::alleSchritte() {
  if (Ablehnung a = mitCode()) return a;
  const int n = static_cast<int>(cache_->bild.code->schritte.size());
  if (schritt_ == n) return "already at the last step";
  schritt_ = n;
  return std::nullopt;
}

Ablehnung GrafikSitzung::schritt(long long n) {
  if (Ablehnung a = mitCode()) return a;
  const int anzahl = static_cast<int>(cache_->bild.code->schritte.size());
  if (n < 0 || n > anzahl) return "N out of range 0 to " + std::to_string(anzahl);
  schritt_ = static_cast<int>(n);
  return std::nullopt;
}

Ablehnung GrafikSitzung::nachricht(std::string text) {
  if (Ablehnung a = mitCode()) return a;
  if (text == nachricht_) return std::nullopt;  // the same message stays coded
  nachricht_ = std::move(text);
  ++nachrichtStand_;
  return std::nullopt;
}

Ablehnung GrafikSitzung::decodieren(std::string ziffern) {
  if (Ablehnung a = mitCode()) return a;
  if (ziffern != gelesen_) {
    gelesen_ = std::move(ziffern);
    ++gelesenStand_;
  }
  leseschritt_ = 0;
  return std::nullopt;
}

Ablehnung GrafikSitzung::leseschritt(long long n) {
  if (Ablehnung a = mitCode()) return a;
  const nachricht::Wortliste liste = nachricht::wortliste(sitzung_, cache_->bild.code->zweige);
  const std::size_t schritte = lesebildFuer(liste).schritte.size();
  if (schritte == 0) return "no digits read";
  if (n < 0 || n > static_cast<long long>(schritte)) {
    return "N out of range 0 to " + std::to_string(schritte);
  }
  leseschritt_ = static_cast<int>(n);
  return std::nullopt;
}

Ablehnung GrafikSitzung::kWaehlen(long long k) {
  if (Ablehnung a = erreichbar()) return a;
  const int n = sitzung_.Letzter + 1;
  const int hoechstes = erweiterung::hoechstesK(n);
  if (hoechstes < 2) {
    return "a list of " + std::to_string(n) + " symbols has no extension of at most 256 symbols";
  }
  if (k < 2 || k > hoechstes) return "K out of range 2 to " + std::to_string(hoechstes);
  kWahl_ = static_cast<int>(k);
  return std::nullopt;
}

Ablehnung GrafikSitzung::erweitern() {
  // The chosen k, checked against the list as it is now.
  if (Ablehnung a = kWaehlen(kWahl_)) return a;
  bool positiv = false;
  for (const int r : gelistet(sitzung_)) positiv = positiv || sitzung_.Wahrsch[r][0] > 0;
  if (!positiv) return "the list has no positive probability";
  // The lines go where typed lines go: they must fit the bound of an entry.
  const std::optional<std::string> zeilen =
      erweiterung::erweiterungsZeilen(sitzung_, kWahl_, zeilenGrenze_);
  if (!zeilen) {
    return "the extension's lines would take " +
           std::to_string(erweiterung::zeilenGroesse(sitzung_, kWahl_)) +
           " bytes, more than the line limit of " + std::to_string(zeilenGrenze_) + " bytes";
  }
  return tabelleEingeben(*zeilen);
}

Ablehnung GrafikSitzung::tabelleEingeben(const std::string& zeilen) {
  if (Ablehnung a = erreichbar()) return a;
  if (!eingeben_) return "no entry way";
  eingeben_(zeilen);
  return std::nullopt;
}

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

Kanalseite GrafikSitzung::kanalseite() {
  std::optional<nachricht::Wortliste> liste;
  if (const std::optional<AktuellerCode> code = aktuellerCode(sitzung_, code_)) {
    liste = nachricht::wortliste(sitzung_, code->zweige);
  }
  return kanal_.seite(liste, nachricht_, !erreichbar() && static_cast<bool>(eingeben_));
}

Ablehnung GrafikSitzung::bildKopieren() const {
  if (Ablehnung a = erreichbar()) return a;
  if (seite_ == Seite::Nachricht) return "page Nachricht has no picture";
  if (seite_ == Seite::Kanal && !kanal_.aktuell()) return "page Kanal has no channel yet";
  return std::nullopt;
}

Ablehnung GrafikSitzung::gedaechtnisQuelle(std::string text, const vontext::Art& art,
                                           std::string name) {
  gedaechtnis_.quelleSetzen(std::move(text), art, std::move(name));
  return std::nullopt;
}

Ablehnung GrafikSitzung::naeherungsOrdnung(long long k) {
  if (Ablehnung a = erreichbar()) return a;
  if (sofort_) gedaechtnis_.sofortAusfuehren();
  return gedaechtnis_.ordnung(k);
}

Ablehnung GrafikSitzung::naeherungsLaenge(long long n) {
  if (Ablehnung a = erreichbar()) return a;
  if (sofort_) gedaechtnis_.sofortAusfuehren();
  return gedaechtnis_.laenge(n);
}

Ablehnung GrafikSitzung::naeherungsSaat(long long s) {
  if (Ablehnung a = erreichbar()) return a;
  if (sofort_) gedaechtnis_.sofortAusfuehren();
  return gedaechtnis_.saat(s);
}

Ablehnung GrafikSitzung::neuZiehen() {
  if (Ablehnung a = erreichbar()) return a;
  if (sofort_) gedaechtnis_.sofortAusfuehren();
  return gedaechtnis_.neuZiehen();
}

Ablehnung GrafikSitzung::gedaechtnisAbbrechen() {
  if (Ablehnung a = erreichbar()) return a;
  return gedaechtnis_.abbrechen();
}

void GrafikSitzung::quelleAbgleichen() {
  const std::uint64_t stand = ausText_.modell().tabellenStand;
  // The page evaluates what "Aus Text" counted, once it counted something; before, the
  // built-in German sample.
  if (stand != quellStand_) {
    quellStand_ = stand;
    const AusTextQuelle::Herkunft h = ausText_.herkunft();
    const vontext::Art art{h.einheit, h.optionen};
    const auto& beispiele = gedaechtnis::beispieltexte();
    if (!h.pfad.empty()) {
      gedaechtnis_.dateiSetzen(h.pfad, art, "Datei " + h.dateiName);
    } else if (h.probe > 0) {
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

void GrafikSitzung::kompressionPlanen(KompressionFuer fuer) {
  if (kompressionSteuerung_) kompressionSteuerung_->stopp = true;  // the running job is moot
  kompressionSteuerung_ = std::make_shared<Lesesteuerung>();
  kompressionAbgebrochen_ = false;
  // Until the job reports, the page names the message but shows no figures of another one.
  const Kompressionsseite leer = kompressionsseite(fuer.liste, {}, std::nullopt);
  kompression_ = {};
  kompression_.aktiv = leer.aktiv;
  kompression_.hinweis = leer.hinweis;
  kompression_.nachricht = fuer.nachricht;
  kompressionFaellig_.emplace(Auftrag::mit(
      ++kompressionNummer_, kompressionSteuerung_,
      [liste = fuer.liste, text = fuer.nachricht, f = fuer.bestesF](Lesesteuerung& s) {
        return kompressionsseite(liste, text, f, &s);
      },
      [this](std::uint64_t n, Kompressionsseite k) { kompressionFertig(n, std::move(k)); }));
  kompressionGeplant_ = std::move(fuer);
}

bool GrafikSitzung::kompressionRechnet() const {
  return kompressionGeplant_ && kompressionGeplant_ != kompressionFuer_ && !kompressionAbgebrochen_;
}

Ablehnung GrafikSitzung::kompressionAbbrechen() {
  if (Ablehnung a = erreichbar()) return a;
  if (!kompressionRechnet()) return "nothing is being computed";
  kompressionAnhalten();
  return std::nullopt;
}

void GrafikSitzung::kompressionAnhalten() {
  if (!kompressionRechnet()) return;
  kompressionSteuerung_->stopp = true;
  kompressionFaellig_.reset();
  kompressionAbgebrochen_ = true;
}

std::optional<Auftrag> GrafikSitzung::kompressionNehmen() {
  std::optional<Auftrag> a = std::move(kompressionFaellig_);
  kompressionFaellig_.reset();
  return a;
}

void GrafikSitzung::kompressionFertig(std::uint64_t nummer, Kompressionsseite s) {
  if (nummer != kompressionNummer_ || kompressionAbgebrochen_) return;  // superseded or stopped
  kompression_ = std::move(s);
  kompressionFuer_ = kompressionGeplant_;
}

const Labormodell& GrafikSitzung::modell(bool mitErweiterung) {
  abgleichen();
  Labormodell& m = modell_;
  m.seite = seite_;
  m.eingabe = !erreichbar() && static_cast<bool>(eingeben_);
  m.bild = seite_ == Seite::Nachricht ? std::nullopt : std::optional<Seite>(seite_);
  if (seite_ == Seite::Kanal && !kanal_.aktuell()) m.bild.reset();
  m.verteilung = verteilungsseite(cache_->bild.verteilung);

  const int schritte = cache_->bild.code ? static_cast<int>(cache_->bild.code->schritte.size()) : 0;
  schritt_ = std::clamp(schritt_, 0, schritte);

  static const nachricht::Lesebild kNichtsGelesen;
  const nachricht::Lesebild* lese = &kNichtsGelesen;
  std::optional<nachricht::Wortliste> liste;
  if (cache_->bild.code) {
    liste = nachricht::wortliste(sitzung_, cache_->bild.code->zweige);
    lese = &lesebildFuer(*liste);
  }
  leseschritt_ = std::clamp(leseschritt_, 0, static_cast<int>(lese->schritte.size()));
  const std::string pfad =
      leseschritt_ > 0 ? liste->worte[static_cast<std::size_t>(
                             lese->schritte[static_cast<std::size_t>(leseschritt_ - 1)].position)]
                       : "";
  m.codebaum = codebaumseite(cache_->bild.code, schritt_, pfad);
  // While a new coding runs, the last result of the same code stays shown.
  const bool gleicherCode = codiertFuer_ && codiertFuer_->second == cache_->bild.code;
  m.nachricht = nachrichtseite(liste, nachricht_, gleicherCode ? &codiert_ : nullptr, gelesen_,
                               *lese, leseschritt_);
  m.nachricht.codiert = codiertFuer_ == geplant_;
  m.kanal = {};
  if (seite_ == Seite::Kanal || mitErweiterung)
    m.kanal = kanal_.seite(liste, nachricht_, m.eingabe);

  // The extension's figures: once per list, and only when someone looks at them.
  if (seite_ == Seite::Erweiterung || mitErweiterung) {
    std::vector<std::pair<std::string, float>> liste2;
    for (const int r : gelistet(sitzung_))
      liste2.emplace_back(sitzung_.Zeichen[r][0], sitzung_.Wahrsch[r][0]);
    if (!cache_->erweiterung || liste2 != cache_->erweiterungsListe) {
      cache_->erweiterungsListe = std::move(liste2);
      cache_->erweiterung =
          erweiterungsseite(erweiterung::erweiterungsbild(erweiterung::kennlinie(sitzung_)),
                            erweiterung::hoechstesK(sitzung_.Letzter + 1));
      ++cache_->berechnet;
    }
    m.erweiterung = *cache_->erweiterung;
  } else {
    m.erweiterung = {};
    m.erweiterung.hoechstesK = erweiterung::hoechstesK(sitzung_.Letzter + 1);
  }
  kWahl_ = std::clamp(kWahl_, 2, std::max(2, m.erweiterung.hoechstesK));
  m.erweiterung.kWahl = kWahl_;
  m.erweiterung.erweitern = m.erweiterung.hoechstesK >= 2 && m.eingabe;
  m.erweiterung.zuGross.clear();
  if (m.erweiterung.erweitern) {
    // Counted from the numbers alone, without building the lines.
    const std::uint64_t groesse = erweiterung::zeilenGroesse(sitzung_, kWahl_);
    if (groesse > zeilenGrenze_) {
      const auto mb = [](std::uint64_t b) { return std::to_string((b + 500'000) / 1'000'000); };
      m.erweiterung.zuGross = "Die " + std::to_string(kWahl_) +
                              ". Erweiterung ist zu gro\u00DF: ihre Zeilen w\u00E4ren etwa " +
                              mb(groesse) + " MB lang, erlaubt sind " + mb(zeilenGrenze_) + " MB.";
    }
  }
  ausText_.eingabeErlauben(m.eingabe);
  m.austext = ausText_.modell();

  if (seite_ == Seite::Gedaechtnis || mitErweiterung) {
    quelleAbgleichen();
    if (sofort_) gedaechtnis_.sofortAusfuehren();
    m.gedaechtnis = gedaechtnis_.seite();
    const bool offen = !erreichbar();
    m.gedaechtnis.naehern = m.gedaechtnis.naehern && offen;
    m.gedaechtnis.abbrechen = m.gedaechtnis.abbrechen && offen;
  } else {
    m.gedaechtnis = {};
  }
  // After the page Gedächtnis: its best F_N is drawn here as a line.
  if (seite_ == Seite::Kompression || mitErweiterung) {
    KompressionFuer fuer{liste, nachricht_, std::nullopt};
    fuer.bestesF = gedaechtnis_.bestesF();
    if (kompressionFuer_ != fuer && kompressionGeplant_ != fuer) kompressionPlanen(fuer);
    if (sofort_) {
      if (std::optional<Auftrag> a = kompressionNehmen()) a->ausfuehren()();
    }
    m.kompression = kompression_;
    m.kompression.rechnet = kompressionRechnet();
    m.kompression.abbrechen = m.kompression.rechnet && !erreichbar();
    m.kompression.stand = m.kompression.rechnet     ? "Wird berechnet …"
                          : kompressionAbgebrochen_ ? "Abgebrochen."
                                                    : "";
  } else {
    m.kompression = {};
    m.kompression.aktiv = liste.has_value();
  }
  return m;
}

}  // namespace el::grafik
