#include "vontext/zaehlung.h"

#include <algorithm>
#include <array>
#include <istream>
#include <map>
#include <unordered_map>
#include <vector>

#include "vontext/zeichen.h"

namespace el::vontext {

// Counts by code point. Most texts use few and small code points: those are counted in
// flat arrays, all others in hash maps.
struct Zaehlung::Zaehler {
  static constexpr char32_t kKlein = 0x800;      // characters below this: array
  static constexpr char32_t kPaarKlein = 0x180;  // pairs of Latin characters: array

  std::vector<std::uint64_t> zeichen = std::vector<std::uint64_t>(kKlein);
  std::unordered_map<char32_t, std::uint64_t> zeichenGross;
  // Pairs of Latin characters: one row per first character, allocated when first used.
  using PaarZeile = std::array<std::uint64_t, kPaarKlein>;
  std::vector<std::unique_ptr<PaarZeile>> paare =
      std::vector<std::unique_ptr<PaarZeile>>(kPaarKlein);
  std::unordered_map<std::uint64_t, std::uint64_t> paareGross;
  std::unordered_map<std::string, std::uint64_t> woerter;
};

Zaehlung::Zaehlung(Einheit einheit, Optionen optionen)
    : einheit_(einheit), optionen_(optionen), z_(std::make_unique<Zaehler>()) {}

Zaehlung::~Zaehlung() = default;

void Zaehlung::einlesen(std::string_view t) {
  gelesen_ += t.size();
  // First complete a sequence that the previous piece cut off. An invalid one may end
  // before the bytes kept: those are read again as the start of the next character.
  while (!offen_.empty()) {
    std::string puffer = offen_;
    const std::size_t dazu = std::min<std::size_t>(t.size(), 4);
    puffer.append(t.substr(0, dazu));
    const Dekodiert d = dekodieren(puffer);
    if (d.laenge == 0) {  // still incomplete: the piece was shorter than the sequence
      offen_ = std::move(puffer);
      return;
    }
    zeichen(d.zeichen);
    if (d.laenge >= offen_.size()) {
      t.remove_prefix(d.laenge - offen_.size());
      offen_.clear();
    } else {
      offen_.erase(0, d.laenge);
    }
  }
  std::size_t i = 0;
  const std::size_t n = t.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x80) {
      zeichen(b);
      ++i;
      continue;
    }
    const Dekodiert d = dekodieren(t.substr(i));
    if (d.laenge == 0) {
      offen_.assign(t.substr(i));
      return;
    }
    zeichen(d.zeichen);
    i += d.laenge;
  }
}

void Zaehlung::abschliessen() {
  // A sequence cut off by the end of the text is one invalid character.
  if (!offen_.empty()) {
    offen_.clear();
    zeichen(kErsatz);
  }
  if (!wort_.empty()) {
    ++z_->woerter[wort_];
    if (folge_) folge_(wort_);
    wort_.clear();
  }
  nachCr_ = false;
  luecke_ = false;
  buchstabeGesehen_ = false;
  hatVorher_ = false;
}

void Zaehlung::zeichen(char32_t c) {
  // CR LF, a lone CR and LF: one line end, counted as LF.
  if (c == '\r') {
    nachCr_ = true;
    c = '\n';
  } else if (c == '\n' && nachCr_) {
    nachCr_ = false;
    return;
  } else {
    nachCr_ = false;
  }
  if (optionen_.klein) c = klein(c);

  if (einheit_ == Einheit::Woerter) {
    if (istBuchstabe(c) || istZiffer(c)) {
      utf8Anhaengen(wort_, c);
    } else if (!wort_.empty()) {
      ++z_->woerter[wort_];
      if (folge_) folge_(wort_);
      wort_.clear();
    }
    return;
  }
  if (optionen_.nurBuchstaben) {
    if (!istBuchstabe(c)) {
      luecke_ = true;
      return;
    }
    // A gap counts once, and only between two letters.
    if (optionen_.leerzeichen && luecke_ && buchstabeGesehen_) symbol(' ');
    luecke_ = false;
    buchstabeGesehen_ = true;
    symbol(c);
    return;
  }
  if (!optionen_.leerzeichen && istLeerraum(c)) return;
  symbol(c);
}

void Zaehlung::symbol(char32_t c) {
  if (folge_) {
    if (einheit_ == Einheit::Zeichen) {
      folge_(sichtbar(c));
    } else if (hatVorher_) {
      folge_(sichtbar(vorher_) + sichtbar(c));
    }
  }
  if (einheit_ == Einheit::Zeichen) {
    if (c < Zaehler::kKlein) {
      ++z_->zeichen[c];
    } else {
      ++z_->zeichenGross[c];
    }
    return;
  }
  if (hatVorher_) {
    if (vorher_ < Zaehler::kPaarKlein && c < Zaehler::kPaarKlein) {
      std::unique_ptr<Zaehler::PaarZeile>& zeile = z_->paare[vorher_];
      if (!zeile) zeile = std::make_unique<Zaehler::PaarZeile>();  // zeroed
      ++(*zeile)[c];
    } else {
      ++z_->paareGross[(static_cast<std::uint64_t>(vorher_) << 32) | c];
    }
  }
  vorher_ = c;
  hatVorher_ = true;
}

Haeufigkeiten Zaehlung::ergebnis() const {
  // By symbol text: characters with the same stand-in count as one symbol.
  std::map<std::string, std::uint64_t> nachText;
  const auto paar = [](char32_t a, char32_t b) { return sichtbar(a) + sichtbar(b); };
  switch (einheit_) {
    case Einheit::Zeichen:
      for (char32_t c = 0; c < Zaehler::kKlein; ++c) {
        if (z_->zeichen[c] != 0) nachText[sichtbar(c)] += z_->zeichen[c];
      }
      for (const auto& [c, n] : z_->zeichenGross) nachText[sichtbar(c)] += n;
      break;
    case Einheit::Paare:
      for (char32_t a = 0; a < Zaehler::kPaarKlein; ++a) {
        if (!z_->paare[a]) continue;
        for (char32_t b = 0; b < Zaehler::kPaarKlein; ++b) {
          if ((*z_->paare[a])[b] != 0) nachText[paar(a, b)] += (*z_->paare[a])[b];
        }
      }
      for (const auto& [k, n] : z_->paareGross) {
        nachText[paar(static_cast<char32_t>(k >> 32), static_cast<char32_t>(k & 0xFFFFFFFF))] += n;
      }
      break;
    case Einheit::Woerter:
      for (const auto& [w, n] : z_->woerter) nachText[w] += n;
      break;
  }
  Haeufigkeiten h;
  h.liste.reserve(nachText.size());
  for (auto& [text, n] : nachText) {
    h.liste.push_back({text, n});
    h.summe += n;
  }
  ordnen(h.liste);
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
  while (in) {
    in.read(puffer.data(), static_cast<std::streamsize>(kStueck));
    const auto n = static_cast<std::size_t>(in.gcount());
    if (n == 0) break;
    z.einlesen(std::string_view(puffer).substr(0, n));
    if (weiter && !weiter(z.gelesen())) return false;
  }
  z.abschliessen();
  return true;
}

}  // namespace el::vontext
