#include "grafik/gedaechtnis_labor.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <new>
#include <utility>

#include "gedaechtnis/beispieltexte.h"
#include "gedaechtnis/naeherung.h"
#include "gedaechtnis/ngramme.h"
#include "grafik/textdatei.h"

namespace el::grafik {
namespace {

using gedaechtnis::Auswertung;

bool woerter(const vontext::Art& a) {
  return a.einheit == vontext::Einheit::Woerter;
}

std::string ohneSpeicher(const std::string& was) {
  return "Zu wenig Speicher für " + was + ".";
}

bool gleich(const vontext::Art& a, const vontext::Art& b) {
  return a.einheit == b.einheit && a.optionen.klein == b.optionen.klein &&
         a.optionen.nurBuchstaben == b.optionen.nurBuchstaben &&
         a.optionen.leerzeichen == b.optionen.leerzeichen;
}

}  // namespace

std::string artText(const vontext::Art& art) {
  switch (art.einheit) {
    case vontext::Einheit::Woerter:
      return "Wörter";
    case vontext::Einheit::Paare:
      return "Zeichenpaare";
    case vontext::Einheit::Zeichen:
      break;
  }
  std::string t = art.optionen.nurBuchstaben ? "Buchstaben" : "Zeichen";
  if (art.optionen.klein) t += ", Groß und klein zusammen";
  t += art.optionen.leerzeichen ? ", mit Leerzeichen" : ", ohne Leerzeichen";
  return t;
}

GedaechtnisLabor::GedaechtnisLabor(Laborumfeld& u)
    : umfeld_(u),
      art_{vontext::Einheit::Zeichen,
           vontext::Optionen{.klein = true, .nurBuchstaben = true, .leerzeichen = true}},
      steuerung_(std::make_shared<Lesesteuerung>()) {
  const gedaechtnis::Beispieltext& b = gedaechtnis::beispieltexte().front();
  text_ = std::make_shared<const std::string>(b.text);
  name_ = "Beispiel: " + b.name;
}

GedaechtnisLabor::~GedaechtnisLabor() {
  steuerung_->stopp = true;
}

void GedaechtnisLabor::dateiSetzen(std::string pfad, const vontext::Art& art, std::string name) {
  // Called whenever "Aus Text" counted the file again (another option, or read anew): the
  // file is read again too, since its contents may have changed.
  text_ = std::make_shared<const std::string>();
  if (woerter(art) != woerter(art_)) wahl_.ordnung = woerter(art) ? 1 : 3;
  art_ = art;
  name_ = std::move(name);
  pfad_ = std::move(pfad);
  auswertung_.reset();
  bild_.reset();
  gezogenMit_.reset();
  naeherung_.clear();
  abgebrochen_ = false;
  phase_ = Phase::Zaehlen;
  neuerAuftrag();
}

void GedaechtnisLabor::quelleSetzen(std::string text, const vontext::Art& art, std::string name) {
  if (pfad_.empty() && text == *text_ && gleich(art, art_) && name == name_) return;
  pfad_.clear();
  const bool andereArt = woerter(art) != woerter(art_);
  text_ = std::make_shared<const std::string>(std::move(text));
  art_ = art;
  name_ = std::move(name);
  if (andereArt) wahl_.ordnung = woerter(art_) ? 1 : 3;
  auswertung_.reset();
  bild_.reset();
  gezogenMit_.reset();
  naeherung_.clear();
  abgebrochen_ = false;
  phase_ = Phase::Zaehlen;
  neuerAuftrag();
}

void GedaechtnisLabor::neuerAuftrag() {
  fehler_.clear();
  kompressionsstand_.reset();
  // Whatever runs now works for nothing: tell it to stop; its result will be ignored.
  steuerung_->stopp = true;
  steuerung_ = std::make_shared<Lesesteuerung>();
  ++nummer_;
  faellig_ = true;
  laeuft_ = false;
}

bool GedaechtnisLabor::rechnet() const {
  return phase_ != Phase::Fertig && (faellig_ || laeuft_);
}

std::optional<Auftrag> GedaechtnisLabor::auftragNehmen() {
  if (!faellig_ || phase_ == Phase::Fertig) return std::nullopt;
  faellig_ = false;
  laeuft_ = true;
  const auto fertig = [this](std::uint64_t n, GedaechtnisErgebnis e) {
    this->fertig(n, std::move(e));
  };
  if (phase_ == Phase::Zaehlen) {
    return Auftrag::mit(
        nummer_, steuerung_,
        [text = text_, art = art_, pfad = pfad_, name = name_](Lesesteuerung& s) {
          GedaechtnisErgebnis e;
          try {
            std::string gelesen;
            if (!pfad.empty()) {
              // A file is read here, off the owner's thread, in the same pieces as "Aus Text"
              // reads it; the page shows why when it cannot be read.
              const std::string datei = std::filesystem::path(pfad).filename().string();
              const Leseausgang aus =
                  textdateiLesen(pfad, datei, s, [&gelesen](std::string_view t) {
                    gelesen.append(t);
                    return true;
                  });
              if (aus.ende == Leseende::Fehler) {
                e.fehler = aus.fehler;
                return e;
              }
              if (aus.ende != Leseende::Fertig) return e;
            }
            std::shared_ptr<Auswertung> a =
                gedaechtnis::auswerten(pfad.empty() ? *text : gelesen, art,
                                       /*mitText=*/true, &s.stopp);
            if (!a || s.stopp) return e;
            e.bild = gedaechtnis::gedaechtnisbild(*a, gedaechtnis::kHoechstesN, std::nullopt);
            e.auswertung = std::move(a);
          } catch (const std::bad_alloc&) {
            e = {};
            e.fehler = ohneSpeicher("die Auswertung von " + name);
          }
          return e;
        },
        fertig);
  }
  kompressionsstand_ = std::make_shared<gedaechtnis::Kompressionsstand>();
  return Auftrag::mit(
      nummer_, steuerung_,
      [a = auswertung_, stand = kompressionsstand_](Lesesteuerung& s) {
        GedaechtnisErgebnis e;
        try {
          const std::optional<gedaechtnis::Kompressionswerte> k =
              gedaechtnis::kompressionswerte(*a, &s.stopp, stand.get());
          if (!k || s.stopp) return e;
          e.bild = gedaechtnis::gedaechtnisbild(*a, gedaechtnis::kHoechstesN, k);
        } catch (const std::bad_alloc&) {
          // The table stays; only the compressors' rows are missing.
          e.bild = gedaechtnis::gedaechtnisbild(*a, gedaechtnis::kHoechstesN, std::nullopt);
          e.fehler = ohneSpeicher("die Kompressoren");
        }
        e.auswertung = a;
        e.mitKompression = true;
        return e;
      },
      fertig);
}

void GedaechtnisLabor::fertig(std::uint64_t nummer, GedaechtnisErgebnis e) {
  if (nummer != nummer_ || !laeuft_) return;
  laeuft_ = false;
  if (!e.auswertung) {  // stopped on its own flag, or the file could not be read
    fehler_ = e.fehler;
    abgebrochen_ = fehler_.empty();
    phase_ = Phase::Fertig;
    return;
  }
  auswertung_ = std::move(e.auswertung);
  bild_ = std::move(e.bild);
  kompressionsstand_.reset();
  if (!e.fehler.empty()) {  // the compressors ran out of memory
    fehler_ = e.fehler;
    phase_ = Phase::Fertig;
    return;
  }
  if (phase_ == Phase::Zaehlen && auswertung_->zaehler().laenge() > 0) {
    phase_ = Phase::Komprimieren;
    neuerAuftrag();
  } else {
    phase_ = Phase::Fertig;
  }
}

void GedaechtnisLabor::sofortAusfuehren() {
  while (std::optional<Auftrag> a = auftragNehmen()) a->ausfuehren()();
}

Ablehnung GedaechtnisLabor::abbrechen() {
  if (Ablehnung a = umfeld_.erreichbar()) return a;
  if (!rechnet()) return "nothing is being computed";
  stoppen();
  return std::nullopt;
}

void GedaechtnisLabor::anhalten() {
  if (rechnet()) stoppen();
}

void GedaechtnisLabor::stoppen() {
  steuerung_->stopp = true;
  ++nummer_;  // a late result is ignored
  faellig_ = laeuft_ = false;
  abgebrochen_ = true;
  phase_ = Phase::Fertig;
}

Ablehnung GedaechtnisLabor::naeherungBereit() {
  if (Ablehnung a = umfeld_.erreichbar()) return a;
  if (sofort_) sofortAusfuehren();
  if (!auswertung_) return "the text is not counted yet";
  if (auswertung_->zaehler().laenge() == 0) return "the text holds no symbol";
  return std::nullopt;
}

Ablehnung GedaechtnisLabor::ordnung(long long k) {
  if (Ablehnung a = naeherungBereit()) return a;
  const int von = woerter(art_) ? 1 : 0;
  const int bis = woerter(art_) ? gedaechtnis::kHoechsteWortordnung : gedaechtnis::kHoechsteOrdnung;
  if (k < von || k > bis) {
    return "ORDNUNG out of range " + std::to_string(von) + " to " + std::to_string(bis);
  }
  wahl_.ordnung = static_cast<int>(k);
  return std::nullopt;
}

Ablehnung GedaechtnisLabor::laenge(long long n) {
  if (Ablehnung a = naeherungBereit()) return a;
  if (n < 1 || static_cast<std::uint64_t>(n) > kLaengsteSeitennaeherung) {
    return "LAENGE out of range 1 to " + std::to_string(kLaengsteSeitennaeherung);
  }
  wahl_.laenge = static_cast<std::uint64_t>(n);
  return std::nullopt;
}

Ablehnung GedaechtnisLabor::saat(long long s) {
  if (Ablehnung a = naeherungBereit()) return a;
  if (s < 0 || s > 0xFFFFFFFFLL) return "SAAT out of range 0 to 4294967295";
  wahl_.saat = static_cast<std::uint32_t>(s);
  return std::nullopt;
}

Ablehnung GedaechtnisLabor::neuZiehen() {
  if (Ablehnung a = naeherungBereit()) return a;
  ++wahl_.saat;  // wraps at 2^32, as the seed's range does
  return std::nullopt;
}

Gedaechtnisseite GedaechtnisLabor::seite() {
  Gedaechtnisseite s;
  s.quelle = name_;
  s.symbole = artText(art_);
  s.rechnet = rechnet();
  s.abbrechen = s.rechnet;
  if (s.rechnet) {
    s.stand =
        phase_ == Phase::Zaehlen ? "Der Text wird ausgewertet …" : "Die Kompressoren laufen …";
    if (phase_ == Phase::Komprimieren && kompressionsstand_ && auswertung_) {
      static constexpr std::array<const char*, gedaechtnis::kVerfahren.size()> kNamen{
          "zlib -9", "xz -9", "zstd -19"};
      const std::uint64_t gesamt = auswertung_->symboltext().size();
      for (std::size_t i = 0; i < kNamen.size(); ++i) {
        const std::uint64_t g = kompressionsstand_->gelesen[i].load(std::memory_order_relaxed);
        s.kompressoren.push_back(
            {kNamen[i], gesamt == 0 ? 0 : static_cast<int>(std::min(g, gesamt) * 1000 / gesamt)});
      }
    }
  } else if (!fehler_.empty() && bild_) {
    s.stand = fehler_;  // the figures stay; only the compressors are missing
  } else if (abgebrochen_) {
    s.stand = auswertung_ ? "Abgebrochen: ohne die Kompressoren." : "Abgebrochen.";
  }
  const bool woerterArt = woerter(art_);
  wahl_.vonOrdnung = woerterArt ? 1 : 0;
  wahl_.bisOrdnung = woerterArt ? gedaechtnis::kHoechsteWortordnung : gedaechtnis::kHoechsteOrdnung;
  wahl_.ordnung = std::clamp(wahl_.ordnung, wahl_.vonOrdnung, wahl_.bisOrdnung);
  wahl_.hoechsteLaenge = kLaengsteSeitennaeherung;
  s.wahl = wahl_;
  if (!fehler_.empty() && !bild_) {
    s.hinweis = fehler_;
    return s;
  }
  if (auswertung_ && auswertung_->zaehler().laenge() == 0) {
    s.hinweis = "Der Text enthält kein Symbol dieser Art.";
    return s;
  }
  if (!bild_) return s;
  s.bild = bild_;
  s.x = {0, bild_->xBis, 1, "N"};
  s.y = {0, bild_->yBis, 1, "Bit pro Zeichen"};
  s.kurveFName = "F_N";
  s.kurveHnNName = "H_N / N";
  s.naehern = true;
  if (gezogenMit_ != wahl_) {
    try {
      naeherung_ = gedaechtnis::naeherung(*auswertung_, wahl_.ordnung, wahl_.laenge, wahl_.saat);
    } catch (const std::bad_alloc&) {
      naeherung_ = ohneSpeicher("die Näherung");
    }
    gezogenMit_ = wahl_;
  }
  s.naeherung = naeherung_;
  return s;
}

}  // namespace el::grafik
