// The answers of the driver's commands of the page "Nachricht" of the window Grafik: a
// coded message and a digit string read back.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "nachricht/nachrichtbild.h"

namespace el {

// {"kind":"nachricht","ziffern","laenge","schranke","unbekannt"} and a line end, the
// digits written straight from the picture: a long message's digits are not copied.
void nachrichtSchreiben(std::ostream& out, const nachricht::Nachrichtbild& b);

// {"kind":"decodiert","text","rest","fehler"}; text with the stand-ins turned back into
// the characters they stand for.
nlohmann::ordered_json decodiertJson(const nachricht::Lesebild& l);

}  // namespace el
