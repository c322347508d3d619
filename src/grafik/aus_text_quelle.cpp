/*
 * Builds a frequency table from one of three sources: the text in the pane or pasted text, a
 * built-in sample, or a file read in pieces. Each change of source, kind of symbol or option goes
 * through neuZaehlen, which stops the previous job and raises nummer_. Samples and empty text are
 * shown at once; text and files become a pending Auftrag that the owner takes with auftragNehmen
 * and runs. The job reports back through fertig, which drops results whose number is out of date,
 * and zeigen stores them. modell turns the state into what the page shows and which controls are
 * active.
 */
#include "grafik/aus_text_quelle.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include "grafik/sha256.h"
#include "vontext/auswahl.h"
#include "vontext/proben.h"
#include "vontext/voreinstellungen.h"
#include "vontext/zeichen.h"

namespace el::grafik {
namespace {

// Entry 0 of the sample list, so sample indices 1 and up map to proben()[index - 1].
constexpr const char* kEigenerText = "(eigener Text)";

// Counts sequences that are no UTF-8 in a text fed in pieces cut anywhere, the way the
// counting reads them (a literal U+FFFD in the text is valid and not counted).
class Utf8Pruefung {
 public:
  // A sequence left open by the last piece is completed with at most 4 bytes of this piece,
  // because no UTF-8 sequence is longer. With offen_ = "\xC3" and t = "\xA4abc", zusammen is 5
  // bytes, alt is 1, the decoded character takes 2, and t loses its first byte.
  void einlesen(std::string_view t) {
    if (!offen_.empty()) {
      std::string zusammen = std::move(offen_);
      offen_.clear();
      zusammen.append(t.substr(0, std::min<std::size_t>(t.size(), 4)));
      // Number of bytes in zusammen that came from offen_ rather than from t.
      const std::size_t alt = zusammen.size() - std::min<std::size_t>(t.size(), 4);
      const vontext::Dekodiert d = vontext::dekodieren(zusammen);
      // Still cut off even with the extra bytes, so the bytes are kept until the next piece or
      // abschliessen.
      if (abgeschnitten(d, zusammen)) {
        offen_ = std::move(zusammen);
        return;
      }
      pruefen(d, zusammen.substr(0, d.laenge));
      if (d.laenge < alt) {
        // An invalid sequence ended inside the kept bytes: read the rest again.
        std::string rest = zusammen.substr(d.laenge, alt - d.laenge);
        einlesen(rest);
        einlesen(t);
        return;
      }
      // Skips the bytes of t that the completed sequence already consumed.
      t.remove_prefix(d.laenge - alt);
    }
    std::size_t i = 0;
    while (i < t.size()) {
      // ASCII bytes are always valid, so they skip the decoder.
      if (static_cast<unsigned char>(t[i]) < 0x80) {
        ++i;
        continue;
      }
      const vontext::Dekodiert d = vontext::dekodieren(t.substr(i));
      // The piece ends inside a sequence: the tail is kept and not judged yet.
      if (abgeschnitten(d, t.substr(i))) {
        offen_.assign(t.substr(i));
        return;
      }
      pruefen(d, t.substr(i, d.laenge));
      i += d.laenge;
    }
  }
  std::uint64_t abschliessen() {
    // A sequence still open at the end never got its missing bytes and counts as one invalid
    // sequence.
    if (!offen_.empty()) ++ungueltig_;
    offen_.clear();
    return ungueltig_;
  }

 private:
  // A sequence that is invalid only because the piece ends inside it: the next piece may
  // complete it, so it is carried over (a whole U+FFFD is complete and no fault).
  static bool abgeschnitten(const vontext::Dekodiert& d, std::string_view rest) {
    // Cut off means the decoder failed and the failure reaches the end of the piece. A literal
    // U+FFFD that fills the rest is complete and does not count as cut off.
    return d.zeichen == vontext::kErsatz && d.laenge == rest.size() && rest != "\xEF\xBF\xBD";
  }
  void pruefen(const vontext::Dekodiert& d, std::string_view roh) {
    if (d.zeichen == vontext::kErsatz && roh != "\xEF\xBF\xBD") ++ungueltig_;
  }
  std::string offen_;
  std::uint64_t ungueltig_ = 0;
};

// The refusal when the number of distinct symbols goes over the table's limit.
std::string zuViele(std::uint64_t hoechstens) {
  return "Der Text hat mehr als " + std::to_string(hoechstens) +
         " verschiedene Symbole; so viele fasst die Tabelle nicht. Bitte eine andere Art "
         "Symbol wählen oder einen kürzeren Text.";
}

AusTextErgebnis fehler(std::string text) {
  AusTextErgebnis e;
  e.fehler = std::move(text);
  return e;
}

std::string zuGross(const std::string& was) {
  return "zu groß: " + was + " passt nicht in den freien Speicher.";
}

// Everything after the count: the fold into "Rest" and the table rows.
AusTextErgebnis abschluss(vontext::Zaehlung& z, bool vollstaendig, std::uint64_t ungueltig) {
  AusTextErgebnis e;
  e.tabelle = z.ergebnisMitRest();
  e.zeilen = vontext::tabellenbild(e.tabelle);
  e.vollstaendig = vollstaendig;
  e.ungueltig = ungueltig;
  return e;
}

AusTextErgebnis textZaehlen(const std::string& text, vontext::Einheit einheit,
                            vontext::Optionen optionen, std::uint64_t hoechstens,
                            Lesesteuerung& s) {
  try {
    vontext::Zaehlung z(einheit, optionen);
    for (std::size_t i = 0; i < text.size(); i += kStueckGroesse) {
      // A stopped job returns an empty result. fertig discards it anyway, since the stop comes
      // with a new number.
      if (s.stopp) return {};
      z.einlesen(std::string_view(text).substr(i, kStueckGroesse));
      // Checked after each piece so that a text with too many symbols is given up early instead of
      // counted to the end.
      if (z.verschiedene() > hoechstens) return fehler(zuViele(hoechstens));
    }
    // The last word is counted only here, so the limit is checked once more after this call.
    z.abschliessen();  // the last word is counted here
    if (z.verschiedene() > hoechstens) return fehler(zuViele(hoechstens));
    return abschluss(z, true, 0);
  } catch (const std::bad_alloc&) {
    return fehler(zuGross("Der Text"));
  }
}

AusTextErgebnis dateiZaehlen(const std::string& pfad, const std::string& name,
                             vontext::Einheit einheit, vontext::Optionen optionen,
                             std::uint64_t hoechstens, Lesesteuerung& s) {
  try {
    vontext::Zaehlung z(einheit, optionen);
    Utf8Pruefung utf8;
    // Hashed in the same pass, so a lesson can record the very file that was counted.
    Sha256 hash;
    bool zuvieleSymbole = false;
    // Returning false stops the reading as soon as the limit is passed. zuvieleSymbole records
    // that reason apart from a read error.
    const Leseausgang a = textdateiLesen(pfad, name, s, [&](std::string_view stueck) {
      z.einlesen(stueck);
      utf8.einlesen(stueck);
      hash.einlesen(stueck);
      zuvieleSymbole = z.verschiedene() > hoechstens;
      return !zuvieleSymbole;
    });
    if (a.ende == Leseende::Fehler) return fehler(a.fehler);
    if (zuvieleSymbole) return fehler(zuViele(hoechstens));
    z.abschliessen();
    if (z.verschiedene() > hoechstens) return fehler(zuViele(hoechstens));
    AusTextErgebnis e = abschluss(z, a.ende == Leseende::Fertig, utf8.abschliessen());
    // A FIFO's bytes are gone once read: only a regular file can be checked again.
    std::error_code fs;
    // The hash is kept only if the whole file was read and it is a regular file. Otherwise sha256
    // stays empty.
    if (a.ende == Leseende::Fertig && std::filesystem::is_regular_file(pfad, fs)) {
      e.sha256 = hash.hex().value_or("");
    }
    return e;
  } catch (const std::bad_alloc&) {
    return fehler(zuGross("Die Datei \u00BB" + name + "\u00AB"));
  }
}

// The part after the last '/', or the whole path if it has none.
std::string dateiname(const std::string& pfad) {
  const std::size_t schraeg = pfad.find_last_of('/');
  return schraeg == std::string::npos ? pfad : pfad.substr(schraeg + 1);
}

}  // namespace

// Each option starts at its value in a default-built Optionen, read through the option's member
// pointer.
AusTextQuelle::AusTextQuelle(std::uint64_t hoechstens) : hoechstens_(hoechstens) {
  for (const vontext::Schalter& s : vontext::schalter()) {
    schalter_.push_back(vontext::Optionen{}.*(s.feld));
  }
  neuZaehlen();
}

// Records what the table was built from, so it can be built again: the text, the sample index, or
// the path and file name, plus the kind of symbol and the options.
AusTextQuelle::Herkunft AusTextQuelle::herkunft() const {
  Herkunft h;
  h.einheit = einheit();
  h.optionen = optionen();
  switch (art_) {
    case Art::Text:
      h.text = text_;
      break;
    case Art::Probe:
      h.probe = probe_;
      break;
    case Art::Datei:
      h.pfad = pfad_;
      h.dateiName = dateiName_;
      break;
  }
  return h;
}

vontext::Einheit AusTextQuelle::einheit() const {
  return vontext::einheiten()[static_cast<std::size_t>(einheit_)].einheit;
}

vontext::Optionen AusTextQuelle::optionen() const {
  vontext::Optionen o;
  for (std::size_t i = 0; i < schalter_.size(); ++i)
    o.*(vontext::schalter()[i].feld) = schalter_[i];
  return o;
}

namespace {

constexpr const char* kLiestDatei = "a file is being read";

}  // namespace

Ablehnung AusTextQuelle::probeWaehlen(int index) {
  if (liestDatei_) return kLiestDatei;
  // The upper bound may equal proben().size(), because index 0 is the own text and samples are
  // numbered from 1.
  if (index < 0 || index > static_cast<int>(vontext::proben().size()))
    return "there is no sample " + std::to_string(index);
  probe_ = index;
  art_ = index == 0 ? Art::Text : Art::Probe;
  neuZaehlen();
  return std::nullopt;
}

Ablehnung AusTextQuelle::textSetzen(std::string text) {
  if (liestDatei_) return kLiestDatei;
  // Only a change of the text makes it the source (the pane emptied for a file is none).
  if (text == text_) return std::nullopt;
  text_ = std::move(text);
  textImFeld_ = true;
  art_ = Art::Text;
  probe_ = 0;
  neuZaehlen();
  return std::nullopt;
}

Ablehnung AusTextQuelle::einfuegen(std::string text) {
  if (liestDatei_) return kLiestDatei;
  // Only text too long for the pane is taken this way. textImFeld_ = false makes modell show a
  // note in place of the pane.
  if (text.size() <= kHoechstensImFeld) return "the text fits into the pane";
  text_ = std::move(text);
  textImFeld_ = false;
  art_ = Art::Text;
  probe_ = 0;
  neuZaehlen();
  return std::nullopt;
}

Ablehnung AusTextQuelle::dateiLesen(const std::string& pfad) {
  if (liestDatei_) return kLiestDatei;
  if (pfad.empty()) return "the path is empty";
  pfad_ = pfad;
  dateiName_ = dateiname(pfad);
  art_ = Art::Datei;
  probe_ = 0;
  // The pane is emptied for the file. By the check in textSetzen, an empty pane does not count as
  // a change of source.
  text_.clear();
  textImFeld_ = true;
  neuZaehlen();
  return std::nullopt;
}

Ablehnung AusTextQuelle::einheitWaehlen(int index) {
  if (liestDatei_) return kLiestDatei;
  if (art_ == Art::Probe) return "a sample has no kind of symbol";
  if (index < 0 || index >= static_cast<int>(vontext::einheiten().size()))
    return "there is no kind of symbol " + std::to_string(index);
  // A recount is started only when the choice actually changes.
  if (index != einheit_) {
    einheit_ = index;
    neuZaehlen();
  }
  return std::nullopt;
}

Ablehnung AusTextQuelle::schalterSetzen(std::size_t index, bool an) {
  // The index is checked before anything else so that modell's schalter[index] is always in range.
  if (index >= schalter_.size()) return "there is no option " + std::to_string(index);
  if (liestDatei_) return kLiestDatei;
  const AusTextModell m = modell();
  // Greyed options are refused for the same reasons modell greys them: a sample is shown, or the
  // option does not apply to words.
  if (!m.schalter[index].aktiv) {
    return "option " + std::string(vontext::schalter()[index].name) +
           " is greyed (a sample, or words)";
  }
  if (schalter_[index] != an) {
    schalter_[index] = an;
    neuZaehlen();
  }
  return std::nullopt;
}

Ablehnung AusTextQuelle::abbrechen() {
  if (!liestDatei_) return "no file is being read";
  // Refused when no file is being read, unlike anhalten, which stops any job without giving an
  // answer.
  if (steuerung_) steuerung_->stopp = true;
  return std::nullopt;
}

void AusTextQuelle::anhalten() {
  if (steuerung_) steuerung_->stopp = true;
}

std::optional<std::string> AusTextQuelle::uebernehmen() const {
  // Allowed only under the same conditions that enable the button in modell.
  if (!modell().uebernehmenAktiv) return std::nullopt;
  return vontext::zeilenAusTabelle(tabelle_);
}

void AusTextQuelle::neuZaehlen() {
  // Whatever ran before is stale now.
  if (steuerung_) steuerung_->stopp = true;
  ++nummer_;
  sha256_.clear();
  faellig_.reset();
  laeuft_ = false;
  liestDatei_ = false;
  steuerung_ = std::make_shared<Lesesteuerung>();
  // A sample's table is fixed, so it is shown at once with its "Rest" row and no job is made.
  if (art_ == Art::Probe) {
    const vontext::Probe& p = vontext::proben()[static_cast<std::size_t>(probe_ - 1)];
    AusTextErgebnis e;
    e.tabelle = vontext::mitRest(p.tabelle);
    e.zeilen = vontext::tabellenbild(e.tabelle);
    dateiGezaehlt_.clear();
    zeigen(std::move(e));
    return;
  }
  if (art_ == Art::Text && text_.empty()) {
    dateiGezaehlt_.clear();
    zeigen({});
    return;
  }
  const vontext::Einheit einheit = this->einheit();
  const vontext::Optionen optionen = this->optionen();
  const auto fertig = [this](std::uint64_t n, AusTextErgebnis e) { this->fertig(n, std::move(e)); };
  if (art_ == Art::Text) {
    // The job works on its own copy of the text, so later edits to text_ cannot reach it.
    auto text = std::make_shared<const std::string>(text_);
    faellig_.emplace(Auftrag::mit(
        nummer_, steuerung_,
        [text, einheit, optionen, h = hoechstens_](Lesesteuerung& s) {
          return textZaehlen(*text, einheit, optionen, h, s);
        },
        fertig));
  } else {
    // Set before the job exists, so every command except schalterSetzen's index check is refused
    // until fertig or the next recount.
    liestDatei_ = true;
    faellig_.emplace(Auftrag::mit(
        nummer_, steuerung_,
        [pfad = pfad_, name = dateiName_, einheit, optionen, h = hoechstens_](Lesesteuerung& s) {
          return dateiZaehlen(pfad, name, einheit, optionen, h, s);
        },
        fertig));
  }
}

// The pending job is handed out once. laeuft_ keeps modell showing "Zählt …" until fertig arrives.
std::optional<Auftrag> AusTextQuelle::auftragNehmen() {
  if (!faellig_) return std::nullopt;
  std::optional<Auftrag> a = std::move(faellig_);
  faellig_.reset();
  laeuft_ = true;
  return a;
}

void AusTextQuelle::fertig(std::uint64_t nummer, AusTextErgebnis e) {
  // A result from a job started before the last neuZaehlen is dropped.
  if (nummer != nummer_) return;
  laeuft_ = false;
  liestDatei_ = false;
  dateiGezaehlt_ = art_ == Art::Datei ? dateiName_ : std::string();
  sha256_ = e.sha256;
  zeigen(std::move(e));
}

// Runs each pending job in the calling thread, including any job queued by the callbacks, until
// none is left.
void AusTextQuelle::sofortAusfuehren() {
  while (std::optional<Auftrag> a = auftragNehmen()) a->ausfuehren()();
}

void AusTextQuelle::zeigen(AusTextErgebnis e) {
  fehler_ = std::move(e.fehler);
  // On an error the table and its rows are emptied, so no old table is shown next to the message.
  tabelle_ = fehler_.empty() ? std::move(e.tabelle) : vontext::Haeufigkeiten{};
  zeilen_ = fehler_.empty() ? std::move(e.zeilen) : std::vector<vontext::Tabellenzeile>{};
  vollstaendig_ = e.vollstaendig;
  ungueltig_ = e.ungueltig;
  // stand_ changes with every shown result, so views can tell that the table has changed.
  ++stand_;
}

AusTextModell AusTextQuelle::modell() const {
  AusTextModell m;
  m.titel = "Aus Text";
  m.proben.push_back(kEigenerText);
  for (const vontext::Probe& p : vontext::proben()) m.proben.push_back(p.name);
  m.probe = probe_;
  if (art_ == Art::Probe) {
    m.quelle = "Quelle: " + vontext::proben()[static_cast<std::size_t>(probe_ - 1)].quelle;
  }
  for (const vontext::Einheitwahl& e : vontext::einheiten())
    m.einheiten.emplace_back(e.beschriftung);
  m.einheit = einheit_;
  m.zaehlt = faellig_.has_value() || laeuft_;
  m.liest = liestDatei_;
  m.bedienbar = !liestDatei_;
  m.einheitAktiv = m.bedienbar && art_ != Art::Probe;
  const bool woerter = einheit() == vontext::Einheit::Woerter;
  for (std::size_t i = 0; i < schalter_.size(); ++i) {
    const vontext::Schalter& s = vontext::schalter()[i];
    m.schalter.push_back({std::string(s.name), std::string(s.beschriftung), schalter_[i],
                          m.bedienbar && art_ != Art::Probe && !(woerter && !s.fuerWoerter)});
  }
  if (art_ == Art::Datei) m.datei = dateiName_;
  if (!textImFeld_ && art_ == Art::Text) {
    m.textStattFeld = "Eingefügter Text von " + std::to_string(text_.size()) +
                      " Bytes, zu lang für das Feld; er wird gezählt. Tippen ersetzt ihn.";
  }
  m.zeilen = zeilen_;
  m.tabellenStand = stand_;
  m.fehler = fehler_;
  if (m.liest) {
    m.gelesen = steuerung_->gelesen;
    const std::uint64_t groesse = steuerung_->groesse;
    if (groesse > 0) {
      // Progress in thousandths, capped at 1000 if more bytes are read than the size given. For
      // example, 250 of 1000 bytes gives 250.
      m.fortschritt =
          static_cast<int>(std::min<std::uint64_t>(m.gelesen, groesse) * 1000 / groesse);
    }
    m.summe = "Liest \u00BB" + dateiName_ + "\u00AB: " + std::to_string(m.gelesen) + " Bytes";
  } else if (m.zaehlt) {
    m.summe = "Zählt …";
  } else if (fehler_.empty()) {
    m.summe = vontext::tabellenText(tabelle_);
    if (!dateiGezaehlt_.empty()) {
      m.summe += " aus " + dateiGezaehlt_ + (vollstaendig_ ? "" : " (abgebrochen)");
    }
    if (ungueltig_ > 0) {
      m.hinweis =
          "Die Datei ist kein reines UTF-8: " + std::to_string(ungueltig_) +
          (ungueltig_ == 1 ? " ungültige Bytefolge wurde" : " ungültige Bytefolgen wurden") +
          " als \u00BB\uFFFD\u00AB gezählt.";
    }
  }
  m.abbrechenAktiv = liestDatei_;
  m.uebernehmenAktiv = erlaubt_ && !m.zaehlt && fehler_.empty() && !tabelle_.liste.empty();
  return m;
}

}  // namespace el::grafik
