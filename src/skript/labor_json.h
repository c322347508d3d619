// The lab model as the driver prints it for `grafik`: the picture model's fields (kind,
// verteilung, fit, code with its replay step, the extension's figures) and, under
// "seiten", every page as the window shows it. It reads the model only.
#pragma once

#include <nlohmann/json.hpp>

#include "grafik/labormodell.h"

namespace el {

nlohmann::ordered_json laborJson(const grafik::Labormodell& m);

}  // namespace el
