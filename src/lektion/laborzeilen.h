// The driver's command lines of the picture window "Grafik" and of its dialog "Aus Text",
// in the driver's own words, for the recording of a lesson.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "grafik/labormodell.h"
#include "kanal/kanal.h"
#include "kanal/uebertragung.h"

namespace el::lektion {

std::string seiteZeile(grafik::Seite s);
// vor, zurueck, alle
std::string schrittZeile(std::string_view was);
std::string nachrichtZeile(std::string_view text);
std::string decodiereZeile(std::string_view ziffern);
std::string leseschrittZeile(int n);
std::string kWahlZeile(int k);
std::string erweiterungZeile(int k);
// A channel preset (not Matrix): bsc P, bec E, z P, symmetrisch Q P.
std::string kanalVorgabeZeile(kanal::Art art, int q, double p);
std::string kanalMatrixZeile(std::string_view zeilen);
std::string kanallisteZeile();
// Through the page's channel, and (the older form) through BSC(p).
std::string sendeZeile(kanal::Code c, std::uint32_t saat);
std::string sendeZeile(kanal::Code c, double p, std::uint32_t saat);
// gedaechtnisseite ordnung|laenge|saat N, and neu.
std::string gedaechtnisZeile(std::string_view feld, long long wert);
std::string neuZiehenZeile();

// The dialog "Aus Text": the sample by its index (0: own text), the text, a file with its
// SHA-256, the kind of symbol and a switch by index, and "Übernehmen".
std::string probeZeile(int index);
std::string ausTextZeile(std::string_view text);
std::string dateiZeile(std::string_view pfad, std::string_view sha256);
std::string symbolZeile(int index);
std::string optionZeile(std::size_t index, bool an);
std::string uebernehmenZeile();

// A number as the driver reads it back to the same double: the shortest such form.
std::string zahlText(double x);

}  // namespace el::lektion
