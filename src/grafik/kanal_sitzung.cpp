// The lab session's page "Kanal": the current channel (shared by the window and the
// driver's `kanal` commands), "Als Liste übernehmen" and the transmission of the message.
#include <charconv>
#include <cmath>
#include <utility>

#include "grafik/grafik_sitzung.h"
#include "grafik/kanalspeicher.h"
#include "kanal/kapazitaet.h"

namespace el::grafik {
namespace {

bool istWahrscheinlichkeit(double p) {
  return p >= 0 && p <= 1;  // false for NaN too
}

Ablehnung sendungPruefen(kanal::Code c) {
  if (c.art == kanal::Code::Art::Wiederholung &&
      (c.n % 2 == 0 || c.n < kKleinsteWiederholung || c.n > kGroessteWiederholung)) {
    return "N is no odd length from " + std::to_string(kKleinsteWiederholung) + " to " +
           std::to_string(kGroessteWiederholung);
  }
  return std::nullopt;
}

// The matrix as the box takes it: rows by CR LF, entries by TAB, each the shortest text
// that reads back as the entry.
std::string matrixZeilen(const kanal::Kanal& k) {
  std::string t;
  for (const std::vector<double>& reihe : k.p) {
    if (!t.empty()) t += "\r\n";
    for (std::size_t y = 0; y < reihe.size(); ++y) {
      char puffer[32];
      const auto ende = std::to_chars(puffer, puffer + sizeof puffer, reihe[y]).ptr;
      if (y > 0) t += '\t';
      t.append(puffer, ende);
    }
  }
  return t;
}

}  // namespace

Ablehnung GrafikSitzung::kanalSetzen(kanal::Kanal k) {
  if (!istWahrscheinlichkeit(k.parameter)) return "P is no number between 0 and 1";
  if (k.art == kanal::Art::Symmetrisch && (k.q < 2 || k.q > kanal::kHoechstens)) {
    return "Q is no whole number from 2 to " + std::to_string(kanal::kHoechstens);
  }
  if (k.eingaenge() < 1 || k.eingaenge() > kanal::kHoechstens || k.ausgaenge() < 1 ||
      k.ausgaenge() > kanal::kHoechstens) {
    return "the channel has no inputs or outputs, or more than " +
           std::to_string(kanal::kHoechstens);
  }
  // The matrix box shows the preset's matrix, a start for a typed one.
  matrixText_ = matrixZeilen(k);
  kanal_ = std::move(k);
  matrixFehler_.clear();
  return std::nullopt;
}

Ablehnung GrafikSitzung::kanalVorgabe(kanal::Art art, int q, double p) {
  // Checked before a preset is built: the presets take only sound parameters.
  if (!istWahrscheinlichkeit(p)) return "P is no number between 0 and 1";
  switch (art) {
    case kanal::Art::Bsc:
      return kanalSetzen(kanal::bsc(p));
    case kanal::Art::Bec:
      return kanalSetzen(kanal::bec(p));
    case kanal::Art::Z:
      return kanalSetzen(kanal::z(p));
    case kanal::Art::Symmetrisch:
      if (q < 2 || q > kanal::kHoechstens) {
        return "Q is no whole number from 2 to " + std::to_string(kanal::kHoechstens);
      }
      return kanalSetzen(kanal::symmetrisch(q, p));
    case kanal::Art::Matrix:
      break;
  }
  return "a matrix is typed, not a preset";
}

Ablehnung GrafikSitzung::kanalMatrix(std::string zeilen) {
  kanal::Matrixlesung m = kanal::matrixLesen(zeilen);
  matrixText_ = std::move(zeilen);
  if (!m.kanal) {
    // Nothing is taken; the page lists why.
    matrixFehler_ = m.fehler;
    std::string meldung;
    for (const std::string& f : m.fehler) meldung += (meldung.empty() ? "" : " ") + f;
    return meldung;
  }
  kanal_ = std::move(m.kanal);
  matrixFehler_.clear();
  return std::nullopt;
}

Ablehnung GrafikSitzung::kanalUebernehmen() {
  if (Ablehnung a = erreichbar()) return a;
  const kanal::Kanalbild* b = kanalbild();
  if (b == nullptr) return "no channel yet";
  if (!b->uebernehmenAn) return "the achieving input has no positive probability";
  return tabelleEingeben(kanal::kapazitaetsZeilen(*b));
}

Ablehnung GrafikSitzung::sendung(kanal::Code c, double p, std::uint32_t saat) {
  if (!istWahrscheinlichkeit(p)) return "P is no number between 0 and 1";
  if (Ablehnung a = sendungPruefen(c)) return a;
  if (Ablehnung a = kanalSetzen(kanal::bsc(p))) return a;
  return sendung(c, saat);
}

Ablehnung GrafikSitzung::sendung(kanal::Code c, std::uint32_t saat) {
  if (Ablehnung a = sendungPruefen(c)) return a;
  // The other codes carry their own length.
  if (c.art == kanal::Code::Art::Ohne) c = kanal::kOhne;
  if (c.art == kanal::Code::Art::Hamming74) c = kanal::kHamming74;
  sendeCode_ = c;
  saat_ = saat;
  return std::nullopt;
}

const kanal::Kanalbild* GrafikSitzung::kanalbild() {
  if (!kanal_) return nullptr;
  KanalCache& c = *kanalCache_;
  if (c.kapazitaetVon != kanal_) {
    c.kapazitaet = kanal::kapazitaet(*kanal_);
    c.kapazitaetVon = kanal_;
    c.bild.reset();
  }
  std::vector<std::pair<std::string, float>> liste;
  for (const int r : gelistet(sitzung_))
    liste.emplace_back(sitzung_.Zeichen[r][0], sitzung_.Wahrsch[r][0]);
  if (!c.bild || liste != c.liste) {
    c.bild = kanal::kanalbild(*kanal_, sitzung_, c.kapazitaet);
    c.liste = std::move(liste);
  }
  return &*c.bild;
}

void GrafikSitzung::kanalseiteFuellen(Kanalseite& k,
                                      const std::optional<nachricht::Wortliste>& liste) {
  k.berechnet = true;
  k.kanal = kanal_;
  k.matrixText = matrixText_;
  k.matrixFehler = matrixFehler_;
  k.code = sendeCode_;
  k.saat = saat_;
  if (const kanal::Kanalbild* b = kanalbild()) {
    k.bild = *b;
    k.uebernehmen = b->uebernehmenAn && !erreichbar() && umfeld_.hatEingabeweg();
  } else {
    k.hinweis =
        "Noch kein Kanal: eine Vorgabe mit ihrem Parameter w\u00E4hlen oder eine Matrix "
        "eingeben.";
  }
  KanalCache& c = *kanalCache_;
  auto von = std::make_tuple(liste.value_or(nachricht::Wortliste{}), nachricht_.text(), sendeCode_,
                             kanal_, saat_);
  if (c.sendungVon != von) {
    // The channel shown above, with its capacity: no second channel beside it.
    const kanal::Kanalbild* b = kanalbild();
    c.sendung = std::make_shared<const kanal::Uebertragungsbild>(kanal::uebertragungsbild(
        liste ? &*liste : nullptr, nachricht_.text(), sendeCode_, kanal_ ? &*kanal_ : nullptr,
        b != nullptr ? b->kapazitaet.c : 0.0, saat_));
    c.sendungVon = std::move(von);
  }
  k.sendung = c.sendung;
}

}  // namespace el::grafik
