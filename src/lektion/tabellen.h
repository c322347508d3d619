// The tables a lesson's worksheet takes as CSV (RFC 4180: fields quoted where they hold a
// comma, a quote or a line end, quotes doubled, CR LF after each row; UTF-8; the numbers
// as the window shows them, with their decimal point): the report, the echo of the
// accepted rows, and the tables of the pages Erweiterung, Gedächtnis and Kanal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grafik/labormodell.h"

namespace el::lektion {

using Tabelle = std::vector<std::vector<std::string>>;

std::string csv(const Tabelle& t);

// A text of TAB-separated cells, one row a line (the report pane, the input pane's echo):
// cells without the blanks around them, empty lines left out.
Tabelle tabZeilen(std::string_view text);

// The table of a page by its tab name (Erweiterung, Gedächtnis, Kanal); nothing for a
// page without a table, or before its figures are there.
std::optional<Tabelle> seitenTabelle(const grafik::Labormodell& m, grafik::Seite s);

// The names --tabelle takes besides the pages: the report and the echo.
inline constexpr std::string_view kBericht = "Bericht";
inline constexpr std::string_view kEcho = "Echo";

}  // namespace el::lektion
