// The driver's commands of the page "Kanal": `kanal bsc P`, `kanal bec E`, `kanal z P`,
// `kanal symmetrisch Q P`, `kanal matrix "ROWS"` set the current channel and answer its
// capacity and information figures; `kanal` alone answers them again for the current list;
// `uebertrage CODE P SAAT "BITS"` sends bits through BSC(P); `sende CODE [P] SAAT` chooses
// the transmission of the page's message through the page's channel (with P: BSC(P) becomes
// that channel) and `kanalliste` enters the capacity-achieving
// input as the current list ("Als Liste übernehmen"). The current channel is the lab
// session's, so the window and the driver share it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "grafik/grafik_sitzung.h"
#include "kanal/kanal.h"
#include "kanal/kanalbild.h"
#include "skript/befehlsantwort.h"
#include "state/sitzung.h"

namespace el {

inline constexpr std::size_t kHoechstensBits = 10'000'000;  // BITS of `uebertrage`

class KanalBefehle {
 public:
  static bool istBefehl(std::string_view befehl) {
    return befehl == "kanal" || befehl == "uebertrage" || befehl == "sende" ||
           befehl == "kanalliste";
  }

  // `labor` must outlive the object.
  explicit KanalBefehle(grafik::GrafikSitzung& labor) : labor_(labor) {}

  // zeile: the whole command line without the white space around it. `kanalliste`
  // answers nothing of its own (an empty json) when it ran.
  Befehlsantwort ausfuehren(std::string_view zeile, const Sitzung& s);

  const std::optional<kanal::Kanal>& aktuell() const { return labor_.kanal(); }

 private:
  Befehlsantwort kanalSetzen(std::string_view zeile, const Sitzung& s);
  Befehlsantwort uebertrage(std::string_view zeile);
  Befehlsantwort sende(std::string_view zeile);

  grafik::GrafikSitzung& labor_;
};

// {"kind":"kanal","name","eingaenge","ausgaenge","kapazitaet","eingabe","iterationen",
//  "konvergiert","geschlossen","eingabe_aus_liste","info":{"HX","HY","HXY","HXgY","HYgX","I"}}
nlohmann::ordered_json kanalJson(const kanal::Kanal& k, const kanal::Kanalbild& b);

}  // namespace el
