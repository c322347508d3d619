// The page "Kanal" as the driver prints it, from the lab's page model: whole under
// `grafik`'s "seiten", and the channel's figures as the answer of `kanal`.
#pragma once

#include <nlohmann/json.hpp>

#include "grafik/labormodell.h"

namespace el {

nlohmann::ordered_json kanalseiteJson(const grafik::Kanalseite& k);

// {"kind":"kanal","name","eingaenge","ausgaenge","kapazitaet","eingabe","iterationen",
//  "konvergiert","geschlossen","eingabe_aus_liste","info":{"HX","HY","HXY","HXgY","HYgX","I"}}
// `k` must hold a channel and its figures.
nlohmann::ordered_json kanalJson(const grafik::Kanalseite& k);

}  // namespace el
