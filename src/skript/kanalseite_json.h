// The page "Kanal" as `grafik` prints it under "seiten": the channel, its figures and
// texts as the page shows them, and the transmission of the message. It reads the model.
#pragma once

#include <nlohmann/json.hpp>

#include "grafik/labormodell.h"

namespace el {

nlohmann::ordered_json kanalseiteJson(const grafik::Kanalseite& k);

}  // namespace el
