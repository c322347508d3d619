#include "vontext/zaehlung.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <istream>
#include <map>
#include <stdexcept>
#include <vector>

#include "vontext/zeichen.h"

namespace el::vontext {
namespace {

constexpr char32_t kKeinEinzelnes = 0xFFFFFFFF;  // a symbol of more than one code point

void pruefen(UErrorCode e, const char* was) {
  if (U_FAILURE(e)) throw std::runtime_error(std::string(was) + ": " + u_errorName(e));
}

// Characters that ICU segments into words with a dictionary (Thai, Lao, Khmer, Myanmar,
// Chinese, Japanese): the words of such a run depend on the whole run.
bool mitWoerterbuch(UChar32 c) {
  if (c < 0x0E00) return false;
  if (u_getIntPropertyValue(c, UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT) return true;
  if (c == 0x30FC || c == 0xFF70 || c == 0xFF9E || c == 0xFF9F) return true;
  UErrorCode e = U_ZERO_ERROR;
  const UScriptCode s = uscript_getScript(c, &e);
  return s == USCRIPT_HAN || s == USCRIPT_HIRAGANA || s == USCRIPT_KATAKANA;
}

}  // namespace

// Counts by symbol text. Most texts use few and small code points: single code points
// are counted in flat arrays, everything else by its text in the symbol table.
struct Zaehlung::Zaehler {
  static constexpr char32_t kKlein = 0x800;      // characters below this: array
  static constexpr char32_t kPaarKlein = 0x180;  // pairs of Latin characters: array

  std::vector<std::uint64_t> zeichen = std::vector<std::uint64_t>(kKlein);
  // Pairs of Latin characters: one row per first character, allocated when first used.
  using PaarZeile = std::array<std::uint64_t, kPaarKlein>;
  std::vector<std::unique_ptr<PaarZeile>> paare =
      std::vector<std::unique_ptr<PaarZeile>>(kPaarKlein);
  Symboltabelle tabelle;
};

// The ICU state: the UTF-8 decoder, NFC and the segmentation of what is not yet counted.
struct Zaehlung::Unicode {
  // Text is segmented once this much NFC text waits (UTF-16 units).
  static constexpr std::int32_t kBlock = 1 << 16;
  // A run of dictionary script without a safe cut is cut anyway at this length.
  static constexpr std::int32_t kHoechstensOffen = 1 << 20;
  // A single word or cluster longer than this (64 Mi UTF-16 units) is cut, so that the
  // waiting text stays bounded.
  static constexpr std::int32_t kHoechstensSegment = 1 << 26;

  UConverter* dekoder = nullptr;
  const icu::Normalizer2* nfc = nullptr;
  std::unique_ptr<icu::BreakIterator> grenzen;
  icu::UnicodeString text;  // NFC, not yet counted
  // Segmented again once the waiting text is this long: twice what waited after the last
  // time, so that a text without a safe cut (one long word) costs linear time, not square.
  std::int32_t schwelle = kBlock;
  UText ut = UTEXT_INITIALIZER;

  explicit Unicode(bool woerter) {
    UErrorCode e = U_ZERO_ERROR;
    dekoder = ucnv_open("UTF-8", &e);
    pruefen(e, "UTF-8");
    nfc = icu::Normalizer2::getNFCInstance(e);
    pruefen(e, "NFC");
    grenzen.reset(woerter ? icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), e)
                          : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), e));
    pruefen(e, "segmentation");
  }
  ~Unicode() {
    utext_close(&ut);
    ucnv_close(dekoder);
  }
  Unicode(const Unicode&) = delete;
  Unicode& operator=(const Unicode&) = delete;

  // Points the break iterator at the waiting text.
  void anbinden() {
    UErrorCode e = U_ZERO_ERROR;
    utext_openUnicodeString(&ut, &text, &e);
    pruefen(e, "segmentation");
    grenzen->setText(&ut, e);
    pruefen(e, "segmentation");
  }
};

Zaehlung::Zaehlung(Einheit einheit, Optionen optionen)
    : einheit_(einheit),
      optionen_(optionen),
      z_(std::make_unique<Zaehler>()),
      u_(std::make_unique<Unicode>(einheit == Einheit::Woerter)) {}

Zaehlung::~Zaehlung() = default;

void Zaehlung::einlesen(std::string_view t) {
  gelesen_ += t.size();
  std::array<UChar, 1 << 14> puffer;
  const char* quelle = t.data();
  const char* const quellEnde = t.data() + t.size();
  for (;;) {
    UChar* ziel = puffer.data();
    UErrorCode e = U_ZERO_ERROR;
    // A sequence cut by the end of the piece waits in the decoder for the next piece.
    ucnv_toUnicode(u_->dekoder, &ziel, puffer.data() + puffer.size(), &quelle, quellEnde, nullptr,
                   false, &e);
    if (e != U_BUFFER_OVERFLOW_ERROR) pruefen(e, "UTF-8");
    dekodiert(reinterpret_cast<const char16_t*>(puffer.data()),
              static_cast<std::size_t>(ziel - puffer.data()));
    if (e != U_BUFFER_OVERFLOW_ERROR) break;
  }
}

void Zaehlung::dekodiert(const char16_t* p, std::size_t n) {
  if (n == 0) return;
  UErrorCode e = U_ZERO_ERROR;
  // NFC of (counted text + this): the end of the waiting text may change (a combining
  // mark composes with the letter before it); what is counted never does, since the last
  // characters always wait for the next piece.
  u_->nfc->normalizeSecondAndAppend(
      u_->text,
      icu::UnicodeString(false, reinterpret_cast<const UChar*>(p), static_cast<std::int32_t>(n)),
      e);
  pruefen(e, "NFC");
  if (u_->text.length() >= u_->schwelle) verarbeiten(false);
}

void Zaehlung::abschliessen() {
  // A sequence cut off by the end of the text is one invalid character.
  std::array<UChar, 16> puffer;
  UChar* ziel = puffer.data();
  const char leer[1] = {0};
  const char* quelle = leer;
  UErrorCode e = U_ZERO_ERROR;
  ucnv_toUnicode(u_->dekoder, &ziel, puffer.data() + puffer.size(), &quelle, leer, nullptr, true,
                 &e);
  pruefen(e, "UTF-8");
  dekodiert(reinterpret_cast<const char16_t*>(puffer.data()),
            static_cast<std::size_t>(ziel - puffer.data()));
  verarbeiten(true);
  ucnv_reset(u_->dekoder);
  luecke_ = false;
  buchstabeGesehen_ = false;
  hatVorher_ = false;
}

void Zaehlung::verarbeiten(bool ende) {
  icu::UnicodeString& t = u_->text;
  const std::int32_t n = t.length();
  if (n == 0) return;
  u_->anbinden();
  icu::BreakIterator& bi = *u_->grenzen;
  const char16_t* p = t.getBuffer();
  const auto codepunkt = [&](std::int32_t i) {
    UChar32 c = 0;
    U16_GET(p, 0, i, n, c);
    return c;
  };

  // How far the segments are sure: the last two may change with the next piece (a
  // segmentation rule looks one character ahead), and inside a run of dictionary script
  // the cut must lie at the run's edge.
  std::int32_t bis = n;
  if (!ende) {
    bi.last();
    bi.previous();
    bis = std::max(bi.previous(), 0);
    const std::int32_t sicher = bis;
    if (einheit_ == Einheit::Woerter) {
      while (bis > 0 && (mitWoerterbuch(codepunkt(bis)) || mitWoerterbuch(codepunkt(bis - 1)))) {
        bis = std::max(bi.previous(), 0);
      }
      if (bis == 0 && n > Unicode::kHoechstensOffen) bis = sicher;
    }
    if (bis == 0 && n > Unicode::kHoechstensSegment) bis = U16_IS_LEAD(p[n - 1]) ? n - 1 : n;
    if (bis == 0) {
      u_->schwelle = 2 * n;
      return;
    }
  }

  if (einheit_ == Einheit::Woerter) {
    std::int32_t a = bi.first();
    for (std::int32_t b = bi.next(); b != icu::BreakIterator::DONE && b <= bis; b = bi.next()) {
      wort(p + a, static_cast<std::size_t>(b - a));
      a = b;
    }
  } else if (optionen_.codepunkte) {
    for (std::int32_t i = 0; i < bis;) {
      std::int32_t j = i;
      U16_FWD_1(p, j, bis);
      // CR LF is one line end.
      if (p[i] == u'\r' && j < bis && p[j] == u'\n') ++j;
      einheit(p + i, static_cast<std::size_t>(j - i));
      i = j;
    }
  } else {
    for (std::int32_t i = 0; i < bis;) {
      // Two neighbours that always stand alone: a cluster of one, without the rules.
      std::int32_t j = i;
      UChar32 c = 0;
      U16_NEXT(p, j, bis, c);
      std::int32_t k = j;
      UChar32 d = 0;
      if (k < bis) U16_NEXT(p, k, bis, d);
      const bool einfach = alleinstehend(static_cast<char32_t>(c)) &&
                           (j == bis || alleinstehend(static_cast<char32_t>(d)));
      if (!einfach) j = std::min(bi.following(i), bis);
      einheit(p + i, static_cast<std::size_t>(j - i));
      i = j;
    }
  }
  t.remove(0, bis);
  u_->schwelle = std::max(Unicode::kBlock, 2 * t.length());
}

void Zaehlung::einheit(const char16_t* p, std::size_t n) {
  UChar32 c = 0;
  std::size_t i = 0;
  U16_NEXT(p, i, n, c);
  char32_t erstes = static_cast<char32_t>(c);
  bool einzeln = i == n;
  if (n == 2 && p[0] == u'\r' && p[1] == u'\n') einzeln = true;  // one line end
  if (erstes == '\r') erstes = '\n';
  if (optionen_.klein) erstes = klein(erstes);

  if (optionen_.nurBuchstaben) {
    if (!istBuchstabe(erstes)) {
      luecke_ = true;
      return;
    }
    // A gap counts once, and only between two letters.
    if (optionen_.leerzeichen && luecke_ && buchstabeGesehen_) symbol("\u2423", ' ');
    luecke_ = false;
    buchstabeGesehen_ = true;
  } else if (!optionen_.leerzeichen && istLeerraum(erstes)) {
    return;
  }
  if (einzeln) {
    symbol({}, erstes);
    return;
  }
  // A cluster of several code points: its text, each code point folded and shown.
  puffer_ = sichtbar(erstes);
  while (i < n) {
    U16_NEXT(p, i, n, c);
    const char32_t z = static_cast<char32_t>(c);
    puffer_ += sichtbar(optionen_.klein ? klein(z) : z);
  }
  symbol(puffer_, kKeinEinzelnes);
}

void Zaehlung::wort(const char16_t* p, std::size_t n) {
  bool zaehlt = false;
  puffer_.clear();
  for (std::size_t i = 0; i < n;) {
    UChar32 c = 0;
    U16_NEXT(p, i, n, c);
    auto z = static_cast<char32_t>(c);
    zaehlt = zaehlt || istBuchstabe(z) || istZiffer(z);
    if (optionen_.klein) z = klein(z);
    utf8Anhaengen(puffer_, z);
  }
  if (!zaehlt) return;
  tabelleZaehlen(puffer_);
  if (folge_) folge_(puffer_);
}

void Zaehlung::tabelleZaehlen(std::string_view text) {
  const std::size_t vorher = z_->tabelle.groesse();
  z_->tabelle.zaehlen(text);
  verschiedene_ += z_->tabelle.groesse() - vorher;
}

// text: the symbol's text, or empty when einzeln is its only code point (the text is then
// made only when needed).
void Zaehlung::symbol(std::string_view text, char32_t einzeln) {
  std::string eigen;
  const auto textVon = [&]() -> std::string_view {
    if (einzeln != kKeinEinzelnes && text.empty()) {
      eigen = sichtbar(einzeln);
      return eigen;
    }
    return text;
  };
  if (einheit_ == Einheit::Zeichen) {
    if (einzeln < Zaehler::kKlein) {
      if (z_->zeichen[einzeln]++ == 0) ++verschiedene_;
    } else {
      tabelleZaehlen(textVon());
    }
    if (folge_) folge_(textVon());
    return;
  }
  if (hatVorher_) {
    if (vorherEinzeln_ < Zaehler::kPaarKlein && einzeln < Zaehler::kPaarKlein) {
      std::unique_ptr<Zaehler::PaarZeile>& zeile = z_->paare[vorherEinzeln_];
      if (!zeile) zeile = std::make_unique<Zaehler::PaarZeile>();  // zeroed
      if ((*zeile)[einzeln]++ == 0) ++verschiedene_;
      if (folge_) folge_(sichtbar(vorherEinzeln_) + std::string(textVon()));
    } else {
      if (vorherEinzeln_ != kKeinEinzelnes) vorher_ = sichtbar(vorherEinzeln_);
      const std::size_t l = vorher_.size();
      vorher_ += textVon();
      tabelleZaehlen(vorher_);
      if (folge_) folge_(vorher_);
      vorher_.resize(l);
    }
  }
  vorherEinzeln_ = einzeln;
  if (einzeln == kKeinEinzelnes) vorher_.assign(text);
  hatVorher_ = true;
}

// Calls f(text, count) once for every distinct symbol text: the arrays' counts join the
// table's entry of the same text.
template <class F>
void Zaehlung::alleSymbole(F&& f) const {
  std::map<std::string, std::uint64_t> klein;
  if (einheit_ == Einheit::Zeichen) {
    for (char32_t c = 0; c < Zaehler::kKlein; ++c) {
      if (z_->zeichen[c] != 0) klein[sichtbar(c)] += z_->zeichen[c];
    }
  } else if (einheit_ == Einheit::Paare) {
    for (char32_t a = 0; a < Zaehler::kPaarKlein; ++a) {
      if (!z_->paare[a]) continue;
      for (char32_t b = 0; b < Zaehler::kPaarKlein; ++b) {
        if ((*z_->paare[a])[b] != 0) klein[sichtbar(a) + sichtbar(b)] += (*z_->paare[a])[b];
      }
    }
  }
  // Counts to add to table entries, by entry index.
  std::map<std::ptrdiff_t, std::uint64_t> dazu;
  for (auto it = klein.begin(); it != klein.end();) {
    const std::ptrdiff_t s = z_->tabelle.stelle(it->first);
    if (s >= 0) {
      dazu[s] += it->second;
      it = klein.erase(it);
    } else {
      ++it;
    }
  }
  std::ptrdiff_t index = 0;
  auto naechstes = dazu.begin();
  z_->tabelle.fuerAlle([&](std::string_view text, std::uint64_t n) {
    if (naechstes != dazu.end() && naechstes->first == index) {
      n += naechstes->second;
      ++naechstes;
    }
    ++index;
    f(text, n);
  });
  for (const auto& [text, n] : klein) f(std::string_view(text), n);
}

Haeufigkeiten Zaehlung::ergebnis() const {
  Haeufigkeiten h;
  h.liste.reserve(z_->tabelle.groesse() + 64);
  alleSymbole([&h](std::string_view text, std::uint64_t n) {
    h.liste.push_back({std::string(text), n});
    h.summe += n;
  });
  ordnen(h.liste);
  return h;
}

Haeufigkeiten Zaehlung::ergebnisMitRest() const {
  std::size_t verschieden = 0;
  alleSymbole([&verschieden](std::string_view, std::uint64_t) { ++verschieden; });
  if (verschieden <= kHoechstens) return ergebnis();
  // The kHoechstens - 1 first in table order, kept in a heap whose top is the last of
  // them; every other symbol joins the rest.
  const auto vorher = [](const Haeufigkeit& a, const Haeufigkeit& b) {
    if (a.anzahl != b.anzahl) return a.anzahl > b.anzahl;
    return a.symbol < b.symbol;
  };
  std::vector<Haeufigkeit> behalten;
  behalten.reserve(kHoechstens);
  std::uint64_t summe = 0;
  alleSymbole([&](std::string_view text, std::uint64_t n) {
    summe += n;
    if (behalten.size() < kHoechstens - 1) {
      behalten.push_back({std::string(text), n});
      std::push_heap(behalten.begin(), behalten.end(), vorher);
      return;
    }
    const Haeufigkeit& letztes = behalten.front();
    if (n < letztes.anzahl || (n == letztes.anzahl && text >= letztes.symbol)) return;
    std::pop_heap(behalten.begin(), behalten.end(), vorher);
    behalten.back() = {std::string(text), n};
    std::push_heap(behalten.begin(), behalten.end(), vorher);
  });
  Haeufigkeiten h;
  h.liste = std::move(behalten);
  ordnen(h.liste);
  for (const Haeufigkeit& x : h.liste) h.summe += x.anzahl;
  restEinfuegen(h, summe - h.summe);
  return h;
}

Haeufigkeiten zaehlen(std::string_view text, Einheit einheit, Optionen optionen) {
  Zaehlung z(einheit, optionen);
  z.einlesen(text);
  z.abschliessen();
  return z.ergebnis();
}

bool zaehleStrom(std::istream& in, Zaehlung& z, const std::function<bool(std::uint64_t)>& weiter) {
  constexpr std::size_t kStueck = 1 << 20;
  std::string puffer(kStueck, '\0');
  bool ganz = true;
  while (in) {
    in.read(puffer.data(), static_cast<std::streamsize>(kStueck));
    const auto n = static_cast<std::size_t>(in.gcount());
    if (n == 0) break;
    z.einlesen(std::string_view(puffer).substr(0, n));
    if (weiter && !weiter(z.gelesen())) {
      ganz = false;
      break;
    }
  }
  z.abschliessen();
  return ganz;
}

}  // namespace el::vontext
