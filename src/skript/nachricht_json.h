// The answers of the driver's commands of the page "Nachricht" of the window Grafik: a
// coded message and a digit string read back.
#pragma once

#include <nlohmann/json.hpp>

#include "nachricht/codieren.h"
#include "nachricht/decodieren.h"

namespace el {

// {"kind":"nachricht","ziffern","laenge","schranke","unbekannt"}
nlohmann::ordered_json nachrichtJson(const nachricht::Codiert& c);

// {"kind":"decodiert","text","rest","fehler"}; text with the stand-ins turned back into
// the characters they stand for.
nlohmann::ordered_json decodiertJson(const nachricht::Decodiert& d);

}  // namespace el
