#include "skript/befehle.h"

#include <string>

namespace el {
namespace {

// Appends `text` from column `einzug` on, broken at blanks before column `breite`;
// the first line continues the current one, which has reached column `einzug`.
void umbrochen(std::string& aus, std::string_view text, std::size_t einzug, std::size_t breite) {
  std::size_t spalte = einzug;
  bool zeilenanfang = true;
  while (!text.empty()) {
    const std::size_t ende = text.find(' ');
    const std::string_view wort = text.substr(0, ende);
    text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    if (!zeilenanfang && spalte + 1 + wort.size() > breite) {
      aus += '\n';
      aus.append(einzug, ' ');
      spalte = einzug;
      zeilenanfang = true;
    }
    if (!zeilenanfang) {
      aus += ' ';
      ++spalte;
    }
    aus += wort;
    spalte += wort.size();
    zeilenanfang = false;
  }
  aus += '\n';
}

// One row: two blanks, the first column padded to `einzug`, then the wrapped text. A
// first column too long for its place gets a line of its own.
void zeile(std::string& aus, std::string_view links, std::string_view text, std::size_t einzug,
           std::size_t breite) {
  aus += "  ";
  aus += links;
  if (2 + links.size() + 1 > einzug) {
    aus += '\n';
    aus.append(einzug, ' ');
  } else {
    aus.append(einzug - 2 - links.size(), ' ');
  }
  umbrochen(aus, text, einzug, breite);
}

}  // namespace

std::string befehlsHilfe(std::size_t breite) {
  constexpr std::size_t kEinzug = 22;
  std::string aus = "Commands:\n";
  for (const Befehl& b : kBefehle) zeile(aus, b.aufruf, b.bedeutung, kEinzug, breite);
  aus += "\nCost: ";
  umbrochen(aus, kKostenmodell, 6, breite);
  for (const Befehl& b : kBefehle) zeile(aus, b.name, b.kosten, kEinzug - 8, breite);
  return aus;
}

}  // namespace el
