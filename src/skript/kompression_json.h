// The answers of the driver's coders of the page "Kompression": a message coded
// arithmetically with the current list, and by LZ78 and LZW.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "nachricht/wortliste.h"

namespace el {

// {"kind":"arithmetisch","ziffern","laenge","information","symbole","unbekannt","zurueck",
// "genau"}
nlohmann::ordered_json arithmetischJson(const nachricht::Wortliste& liste, std::string_view text);

// {"kind":"lz78","phrasen":[[INDEX,"CHAR"],…],"laenge","zurueck","alphabet"}
nlohmann::ordered_json lz78Json(std::string_view text);

// {"kind":"lzw","codes":[…],"laenge","zurueck","alphabet"}
nlohmann::ordered_json lzwJson(std::string_view text);

}  // namespace el
