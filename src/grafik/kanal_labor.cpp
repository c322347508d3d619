/*
 * Holds the choices of the page Kanal and builds what the page shows. A channel comes from a
 * preset or a typed matrix; a transmission has a code and a seed; from these come the capacity
 * picture and the transmission's figures. A refused command leaves the channel unchanged. setzen()
 * and a valid matrix() replace the channel. bild() and seite() cache the capacity, the picture and
 * the transmission, and each is rebuilt only when the channel, the listed symbols or its other
 * inputs differ from those it was built from.
 */
#include "grafik/kanal_labor.h"

#include <algorithm>
#include <charconv>

#include "kanal/kapazitaet.h"
#include "kanal/uebertragungsbild.h"
#include "state/sitzung.h"

namespace el::grafik {
namespace {

// The codes offered, in the order sendeCodes() lists them for the choice box.
constexpr std::array<kanal::Code, 6> kCodes{kanal::kOhne,           kanal::wiederholung(3),
                                            kanal::wiederholung(5), kanal::wiederholung(7),
                                            kanal::wiederholung(9), kanal::kHamming74};

// Only a repetition code carries a length the user picks; it must be odd and within the bounds, so
// a length of 4 is refused for being even.
Ablehnung codePruefen(kanal::Code c) {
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
      // to_chars without a format writes the shortest text that reads back as the same double, so
      // 0.1 gives "0.1"; CR LF goes only between rows and TAB only between entries.
      const auto ende = std::to_chars(puffer, puffer + sizeof puffer, reihe[y]).ptr;
      if (y > 0) t += '\t';
      t.append(puffer, ende);
    }
  }
  return t;
}

std::vector<Diagrammflaeche> diagramm(const std::vector<kanal::Flaeche>& flaechen) {
  std::vector<Diagrammflaeche> d;
  for (const kanal::Flaeche& f : flaechen) {
    // The text is "NAME = VALUE": the value under the name.
    const std::size_t gleich = f.text.find(" = ");
    // For "C = 0.53 bit" the label reads "C", a newline, then "0.53 bit"; a text without " = "
    // gives the name over an empty line.
    const std::string wert = gleich == std::string::npos ? "" : f.text.substr(gleich + 3);
    d.push_back({f.name, f.wert, f.text, f.name + "\n" + wert});
  }
  return d;
}

std::string kapazitaetText(const kanal::Kanalbild& b) {
  std::string t = b.kapazitaetText + "\n" + b.verteilungText;
  // The closed-form line and the input hint are appended only when they are non-empty.
  if (!b.geschlossenText.empty()) t += "\ngeschlossen: " + b.geschlossenText;
  if (!b.eingabeHinweis.empty()) t += "\n" + b.eingabeHinweis;
  return t;
}

// The transmission's figures as the page lists them, or why nothing was sent.
std::string sendungText(const kanal::Uebertragungsbild& u) {
  // A non-empty hint means nothing was sent, so the hint stands alone in place of the figures.
  if (!u.hinweis.empty()) return u.hinweis;
  std::string t = u.codeName + ": " + std::to_string(u.u.gesendet.size()) + " Bits gesendet";
  if (!u.fuellText.empty()) t += " (" + u.fuellText + ")";
  for (const kanal::Kennzeile& k : u.kennzahlen) t += "\n" + k.name + ": " + k.text;
  return t + "\n" + u.coderateText;
}

}  // namespace

std::vector<Kanalwahl> kanalArten() {
  return {{"BSC", kanal::Art::Bsc, false},
          {"BEC", kanal::Art::Bec, false},
          {"Z-Kanal", kanal::Art::Z, false},
          {"symmetrischer Kanal", kanal::Art::Symmetrisch, false},
          {"Matrix", kanal::Art::Matrix, true}};
}

std::vector<Codewahl> sendeCodes() {
  std::vector<Codewahl> c;
  for (const kanal::Code x : kCodes) c.push_back({kanal::codeName(x), x});
  return c;
}

Ablehnung wahrscheinlichkeitPruefen(double p) {
  // The condition is negated so that NaN, which fails both comparisons, is refused too.
  if (!(p >= 0 && p <= 1)) return "P is no number between 0 and 1";  // NaN too
  return std::nullopt;
}

Ablehnung saatPruefen(long long saat) {
  // The seed must fit into the 32 bits that saat_ keeps.
  if (saat < 0 || saat > 0xFFFF'FFFFLL) return "SAAT is no whole number from 0 to 4294967295";
  return std::nullopt;
}

KanalLabor::KanalLabor(const Sitzung& s) : sitzung_(s) {}

Ablehnung KanalLabor::vorgabe(kanal::Art art, long long q, double p) {
  // Q is checked only for the symmetric channel. P is checked before the switch, so a bad P with
  // Matrix gets the P message rather than the matrix one.
  if (art == kanal::Art::Symmetrisch && (q < 2 || q > kanal::kHoechstens)) {
    return "Q is no whole number from 2 to " + std::to_string(kanal::kHoechstens);
  }
  // Checked before a preset is built: the presets take only sound parameters.
  if (Ablehnung a = wahrscheinlichkeitPruefen(p)) return a;
  switch (art) {
    case kanal::Art::Bsc:
      setzen(kanal::bsc(p));
      return std::nullopt;
    case kanal::Art::Bec:
      setzen(kanal::bec(p));
      return std::nullopt;
    case kanal::Art::Z:
      setzen(kanal::z(p));
      return std::nullopt;
    case kanal::Art::Symmetrisch:
      setzen(kanal::symmetrisch(static_cast<int>(q), p));
      return std::nullopt;
    case kanal::Art::Matrix:
      break;
  }
  return "a matrix is typed, not a preset";
}

void KanalLabor::setzen(kanal::Kanal k) {
  // The matrix box shows the preset's matrix, a start for a typed one.
  matrixText_ = matrixZeilen(k);
  // q and p are taken from the built channel, so seite() still shows them after a typed matrix
  // replaces it.
  vorgabeQ_ = k.q;
  vorgabeP_ = k.parameter;
  kanal_ = std::move(k);
  matrixFehler_.clear();
}

Ablehnung KanalLabor::matrix(std::string zeilen) {
  kanal::Matrixlesung m = kanal::matrixLesen(zeilen);
  // The typed text is kept even when it is refused, so the box shows what was typed. The errors
  // are joined with blanks for the reason, and seite() joins them with newlines.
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

Ablehnung KanalLabor::sendung(kanal::Code c, long long saat) {
  if (Ablehnung a = saatPruefen(saat)) return a;
  // Seed and code are checked before anything is stored.
  if (Ablehnung a = codePruefen(c)) return a;
  // The other codes carry their own length.
  if (c.art == kanal::Code::Art::Ohne) c = kanal::kOhne;
  if (c.art == kanal::Code::Art::Hamming74) c = kanal::kHamming74;
  sendeCode_ = c;
  saat_ = static_cast<std::uint32_t>(saat);
  return std::nullopt;
}

Ablehnung KanalLabor::sendung(kanal::Code c, double p, long long saat) {
  // All three checks come before setzen(), so a refusal changes nothing; on success a BSC with `p`
  // replaces the current channel, even a typed matrix.
  if (Ablehnung a = wahrscheinlichkeitPruefen(p)) return a;
  if (Ablehnung a = saatPruefen(saat)) return a;
  if (Ablehnung a = codePruefen(c)) return a;
  setzen(kanal::bsc(p));
  return sendung(c, saat);
}

Ablehnung KanalLabor::listenZeilen(std::string& zeilen) {
  const kanal::Kanalbild* b = bild();
  if (b == nullptr) return "no channel yet";
  if (!b->uebernehmenAn) return "the achieving input has no positive probability";
  // `zeilen` is written only when nothing is refused.
  zeilen = kanal::kapazitaetsZeilen(*b);
  return std::nullopt;
}

const kanal::Kanalbild* KanalLabor::bild() {
  if (!kanal_) return nullptr;
  // The capacity is recomputed only for a channel that differs from the last one it was computed
  // for, and the picture is then dropped so that it is rebuilt with the new capacity.
  if (kapazitaetVon_ != kanal_) {
    kapazitaet_ = kanal::kapazitaet(*kanal_);
    kapazitaetVon_ = kanal_;
    bild_.reset();
  }
  std::vector<std::pair<std::string, float>> liste;
  for (const int r : gelistet(sitzung_))
    liste.emplace_back(sitzung_.Zeichen[r][0], sitzung_.Wahrsch[r][0]);
  // The picture is also rebuilt whenever the listed symbols or their probabilities change; the
  // list is read afresh on each call to compare.
  if (!bild_ || liste != bildListe_) {
    bild_ = kanal::kanalbild(*kanal_, sitzung_, kapazitaet_);
    bildListe_ = std::move(liste);
  }
  // The pointer refers to bild_ and stays valid until a later call rebuilds it.
  return &*bild_;
}

Kanalseite KanalLabor::seite(const std::optional<nachricht::Wortliste>& liste,
                             const std::string& nachricht, bool eingabe) {
  Kanalseite k;
  k.berechnet = true;
  k.kanal = kanal_;

  // The choices show the current channel; a matrix keeps the preset's last q and p.
  const kanal::Art art = kanal_ ? kanal_->art : kanal::Art::Bsc;
  k.art = static_cast<int>(std::find_if(k.arten.begin(), k.arten.end(),
                                        [art](const Kanalwahl& w) { return w.art == art; }) -
                           k.arten.begin());
  k.q = vorgabeQ_;
  // Q is shown only for a symmetric channel that exists.
  k.qSichtbar = kanal_ && art == kanal::Art::Symmetrisch;
  k.parameter = vorgabeP_;
  k.parameterAn = art != kanal::Art::Matrix;
  k.parameterPraefix = art == kanal::Art::Bec ? "\u03B5 = " : "p = ";
  k.matrixText = matrixText_;
  k.matrixFehler = matrixFehler_;
  for (const std::string& f : matrixFehler_) {
    k.matrixFehlerText += (k.matrixFehlerText.empty() ? "" : "\n") + f;
  }

  const kanal::Kanalbild* b = bild();
  if (b != nullptr) {
    k.bild = *b;
    k.titel = b->titel;
    k.diagramm = diagramm(b->flaechen);
    k.kapazitaetText = kapazitaetText(*b);
    k.uebernehmen = b->uebernehmenAn && eingabe;
  } else {
    k.hinweis =
        "Noch kein Kanal: eine Vorgabe mit ihrem Parameter w\u00E4hlen oder eine Matrix "
        "eingeben.";
  }
  // With no channel, or a channel without a parameter curve, no axes are set and the title says
  // why.
  if (b == nullptr || b->kurve.empty()) {
    k.kurveTitel = "Keine Kurve: eine Matrix hat keinen Parameter.";
  } else {
    k.kurveName = "C(" + b->achse + ")";
    k.punktName = "aktueller Kanal";
    k.x = {0, 1, 0.2, b->achse};
    k.y = {0, b->yBis, 0, "C in bit"};
  }

  k.code = sendeCode_;
  k.codeWahl =
      static_cast<int>(std::find_if(k.codes.begin(), k.codes.end(),
                                    [this](const Codewahl& w) { return w.code == sendeCode_; }) -
                       k.codes.begin());
  k.saat = saat_;
  // The seed control shows at most saatBis; saat_ keeps the full value.
  k.saatGezeigt =
      static_cast<int>(std::min<std::uint32_t>(saat_, static_cast<std::uint32_t>(k.saatBis)));

  auto von =
      std::make_tuple(liste.value_or(nachricht::Wortliste{}), nachricht, sendeCode_, kanal_, saat_);
  // The transmission is recomputed only when list, message, code, channel or seed differ from the
  // last key. Without a channel the capacity passed is 0.
  if (sendungVon_ != von) {
    // The channel shown above, with its capacity: no second channel beside it.
    sendung_ = std::make_shared<const kanal::Uebertragungsbild>(kanal::uebertragungsbild(
        liste ? &*liste : nullptr, nachricht, sendeCode_, kanal_ ? &*kanal_ : nullptr,
        b != nullptr ? b->kapazitaet.c : 0.0, saat_));
    sendungVon_ = std::move(von);
  }
  k.sendung = sendung_;
  k.sendungText = sendungText(*sendung_);
  if (sendung_->hinweis.empty()) {
    const kanal::Lesung& l = sendung_->lesung;
    k.gelesenZeigen = true;
    // When fewer symbols are kept than were read, for example 200 of 1000, the note states both
    // counts.
    if (l.gelesenGesamt > l.gelesen.size()) {
      k.gelesenMehr = " \u2026 (die ersten " + std::to_string(l.gelesen.size()) + " von " +
                      std::to_string(l.gelesenGesamt) + " Symbolen)";
    }
    k.gelesenSatz = l.zusammenfassung;
  }
  return k;
}

}  // namespace el::grafik
