// The driver's commands of the page "Kanal": `kanal bsc P`, `kanal bec E`, `kanal z P`,
// `kanal symmetrisch Q P`, `kanal matrix "ROWS"` set the current channel and answer its
// capacity and information figures; `kanal` alone answers them again for the current list;
// `uebertrage CODE P SAAT "BITS"` sends bits through BSC(P); `sende CODE [P] SAAT` chooses
// the transmission of the page's message through the page's channel (with P: BSC(P) becomes
// that channel) and `kanalliste` enters the capacity-achieving input as the current list
// ("Als Liste übernehmen"). They read the words only: the page's lab checks the values and
// holds the channel, so the window and the driver share it, and the answer is the lab's
// page model.
#pragma once

#include <cstddef>
#include <string_view>

#include "grafik/grafik_sitzung.h"
#include "skript/befehlsantwort.h"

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

  // zeile: the whole command line without the white space around it. The lab's choices
  // (`sende`, `kanalliste`) answer nothing of their own (a null json) when they ran.
  Befehlsantwort ausfuehren(std::string_view zeile);

 private:
  Befehlsantwort kanalSetzen(std::string_view rest);
  Befehlsantwort uebertrage(std::string_view rest);
  Befehlsantwort sende(std::string_view rest);

  grafik::GrafikSitzung& labor_;
};

}  // namespace el
