// The driver's command lines that a recorded lesson is made of: a click, a scroll, a
// typed text, and the JSON string literal that carries any text argument.
#pragma once

#include <string>
#include <string_view>

#include "view/steuerelemente.h"

namespace el::lektion {

// `text` (UTF-8) as one JSON string literal: quotes, backslashes and control characters
// escaped, everything else as it is. A byte that is no valid UTF-8 becomes U+FFFD, so the
// line stays one the driver reads.
std::string jsonLiteral(std::string_view text);

std::string klickZeile(Ctl c);
std::string scrollZeile(Ctl c, int wert);
std::string typeZeile(Ctl c, std::string_view text);

}  // namespace el::lektion
