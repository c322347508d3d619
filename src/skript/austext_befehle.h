// The driver's commands for "Aus Text …": each runs the dialog's command on the lab
// session's source (jobs run at once, in the driver's thread); `grafik` prints its model.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "grafik/grafik_sitzung.h"
#include "skript/befehlsantwort.h"

namespace el {

// Runs "austext ARGS" (args: the line after the word austext) on the lab session's
// source; "uebernehmen" enters the table through the session. It answers nothing of its
// own (`grafik` prints the dialog). With `nurMitPruefsumme` (a lesson replayed in
// the window) a file is read only where its SHA-256 is named: a file without one (a FIFO,
// a device) could hold the window forever.
Befehlsantwort ausTextAusfuehren(grafik::GrafikSitzung& labor, std::string_view args,
                                 bool nurMitPruefsumme = false);

nlohmann::ordered_json ausTextJson(const grafik::AusTextModell& m);

}  // namespace el
