#include "lektion/tabellen.h"

namespace el::lektion {
namespace {

std::string feld(std::string_view f) {
  if (f.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(f);
  std::string r = "\"";
  for (char c : f) {
    if (c == '"') r += '"';
    r += c;
  }
  r += '"';
  return r;
}

std::string_view ohneRand(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string csv(const Tabelle& t) {
  std::string r;
  for (const std::vector<std::string>& zeile : t) {
    for (std::size_t i = 0; i < zeile.size(); ++i) {
      if (i > 0) r += ',';
      r += feld(zeile[i]);
    }
    r += "\r\n";
  }
  return r;
}

Tabelle tabZeilen(std::string_view text) {
  Tabelle t;
  while (!text.empty()) {
    std::size_t ende = text.find('\n');
    if (ende == std::string_view::npos) ende = text.size();
    const std::string_view zeile = ohneRand(text.substr(0, ende));
    text.remove_prefix(std::min(text.size(), ende + 1));
    if (zeile.empty()) continue;
    std::vector<std::string> zellen;
    std::size_t anfang = 0;
    for (;;) {
      const std::size_t tab = zeile.find('\t', anfang);
      zellen.emplace_back(ohneRand(zeile.substr(anfang, tab - anfang)));
      if (tab == std::string_view::npos) break;
      anfang = tab + 1;
    }
    t.push_back(std::move(zellen));
  }
  return t;
}

std::optional<Tabelle> seitenTabelle(const grafik::Labormodell& m, grafik::Seite s) {
  Tabelle t;
  switch (s) {
    case grafik::Seite::Erweiterung:
      if (!m.erweiterung.berechnet || m.erweiterung.zeilen.empty()) return std::nullopt;
      t.push_back(m.erweiterung.spalten);
      for (const auto& z : m.erweiterung.zeilen) t.push_back(z);
      return t;
    case grafik::Seite::Kompression:
      if (!m.kompression.berechnet || m.kompression.zeilen.empty()) return std::nullopt;
      t.push_back(m.kompression.spalten);
      for (const auto& z : m.kompression.zeilen) t.push_back(z);
      return t;
    case grafik::Seite::Gedaechtnis: {
      if (!m.gedaechtnis.bild || m.gedaechtnis.bild->zellen.empty()) return std::nullopt;
      t.push_back(m.gedaechtnis.bild->spalten);
      for (const auto& z : m.gedaechtnis.bild->zellen) t.push_back(z);
      return t;
    }
    case grafik::Seite::Kanal: {
      if (!m.kanal.bild) return std::nullopt;
      // The information figures as the page writes them ("I(X;Y) = 0.5001 bit"): the
      // name, and the number with its unit.
      t.push_back({"Größe", "Wert", "Hinweis"});
      for (const kanal::Flaeche& f : m.kanal.bild->flaechen) {
        const std::size_t gleich = f.text.find(" = ");
        t.push_back({f.name, gleich == std::string::npos ? f.text : f.text.substr(gleich + 3), ""});
      }
      // "C = 0.5000840 bit (zwei Eingänge: …)": the number with its unit in its own cell,
      // so a spreadsheet reads it as one, and the note beside it.
      const std::string& c = m.kanal.bild->kapazitaetText;
      const std::size_t von = std::min(c.size(), c.find(" = ") + 3);
      const std::size_t klammer = c.find(" (", von);
      std::string hinweis;
      if (klammer != std::string::npos) {
        hinweis = c.substr(klammer + 2);
        if (hinweis.ends_with(')')) hinweis.pop_back();
      }
      t.push_back({"C",
                   c.substr(von, klammer == std::string::npos ? std::string::npos : klammer - von),
                   std::move(hinweis)});
      return t;
    }
    case grafik::Seite::Verteilung:
    case grafik::Seite::Codebaum:
    case grafik::Seite::Nachricht:
      break;
  }
  return std::nullopt;
}

}  // namespace el::lektion
