// The page "Kanal" as plain data, lower half: the digit stream of the page "Nachricht"
// sent through the page's channel (when it is binary) with the chosen code, the figures
// measured against their theoretical values, the code rate against the channel's C, and
// the message read back from the decoded digits with every wrong symbol marked. A bit error
// in a prefix code can shift the word boundaries: the symbols read from there on are
// "außer Tritt" until a boundary meets a sent one again.
// Cost: O(digits) plus the reading back (see nachricht/decodieren.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kanal/kanal.h"
#include "kanal/uebertragung.h"
#include "nachricht/codieren.h"
#include "nachricht/wortliste.h"

namespace el::kanal {

struct Kennzeile {
  std::string name;     // "Bitfehler nach dem Decodieren"
  double gemessen = 0;  // a rate
  std::optional<double> theorie;
  std::string text;  // "0.0290 (theoretisch 0.0280)"
  bool operator==(const Kennzeile&) const = default;
};

struct GelesenesSymbol {
  std::string text;          // the symbol read, as symbol texts show it
  bool falsch = false;       // no sent symbol with the same digits at the same place
  bool ausserTritt = false;  // it starts where no sent word starts
  bool operator==(const GelesenesSymbol&) const = default;
};

// The most symbols read back that the page shows; the figures count all of them.
inline constexpr std::size_t kHoechstensGezeigt = 2000;

// The decoded digits read back with the words that coded the message, each symbol read
// held against the sent ones. Linear in the digits.
struct Lesung {
  std::vector<GelesenesSymbol> gelesen;  // the message read back, its first kHoechstensGezeigt
  std::size_t gelesenGesamt = 0;         // symbols read back in all
  std::string rest;                      // digits read into no word
  std::size_t symbole = 0;               // symbols sent
  std::size_t symbolfehler = 0;          // sent symbols not read back at their place
  std::string zusammenfassung;  // "3 von 40 Symbolen falsch; ab Symbol 7 außer Tritt, …"
  bool operator==(const Lesung&) const = default;
};
Lesung lesung(const nachricht::Wortliste& liste, const nachricht::Codiert& gesendet,
              std::string_view decodiert);

struct Uebertragungsbild {
  std::string codeName;   // "ohne Code", "Wiederholung (n = 3)", "Hamming(7,4)"
  Uebertragung u;         // the bits sent, received and decoded
  std::string fuellText;  // "2 Füllbits 0 im letzten Block"; empty without padding
  std::vector<Kennzeile> kennzahlen;
  std::string coderateText;  // "Coderate R = 0.5714 > C = 0.5001"
  Lesung lesung;
  std::string hinweis;  // why nothing was sent; empty when something was
  bool uebertragenAn = false;
  bool operator==(const Uebertragungsbild&) const = default;
};

// The message coded with the words of `liste` (nullptr: no current code) and sent through
// `kanal` (nullptr: none chosen yet) of capacity `kapazitaet`.
Uebertragungsbild uebertragungsbild(const nachricht::Wortliste* liste, std::string_view nachricht,
                                    Code c, const Kanal* kanal, double kapazitaet,
                                    std::uint32_t saat);
// The same through BSC(p), with its capacity 1 - h(p).
Uebertragungsbild uebertragungsbild(const nachricht::Wortliste* liste, std::string_view nachricht,
                                    Code c, double p, std::uint32_t saat);

// "ohne Code", "Wiederholung (n = 3)", "Hamming(7,4)"
std::string codeName(Code c);

}  // namespace el::kanal
