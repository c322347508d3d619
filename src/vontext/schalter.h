// The choices of "Aus Text" as data: what a symbol is and the switches for characters,
// each with its German label and the name the session driver uses. The window and the
// driver build their controls and names from these tables, so a new option appears in
// both.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "vontext/zaehlung.h"

namespace el::vontext {

struct Einheitwahl {
  Einheit einheit;
  std::string_view beschriftung;  // as the window shows it
  std::string_view name;          // as the driver names it
};

inline constexpr std::array<Einheitwahl, 3> kEinheiten{{
    {Einheit::Zeichen, "Zeichen", "zeichen"},
    {Einheit::Paare, "Zeichenpaare", "paare"},
    {Einheit::Woerter, "W\u00F6rter", "woerter"},
}};

struct Schalter {
  bool Optionen::*feld;
  std::string_view beschriftung;  // as the window shows it
  std::string_view name;          // as the driver names it
  bool fuerWoerter;               // whether it changes how words are counted
};

inline constexpr std::array<Schalter, 4> kSchalter{{
    {&Optionen::klein, "Gro\u00DF- und Kleinbuchstaben zusammen", "klein", true},
    {&Optionen::nurBuchstaben, "Nur Buchstaben", "buchstaben", false},
    {&Optionen::leerzeichen, "Leerzeichen als eigenes Symbol", "leerzeichen", false},
    {&Optionen::codepunkte, "Codepunkte", "codepunkte", false},
}};

// The switch of that driver name, or none.
std::optional<Schalter> schalterNachName(std::string_view name);

}  // namespace el::vontext
