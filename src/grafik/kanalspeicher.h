// What the lab session remembers of the page "Kanal" between commands: the capacity of the
// channel it was computed for, the page figures of the channel and list, and the
// transmission of the message it was computed for. The capacity is computed once per channel.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "grafik/grafik_sitzung.h"
#include "kanal/kanalbild.h"
#include "kanal/uebertragungsbild.h"

namespace el::grafik {

struct GrafikSitzung::KanalCache {
  std::optional<kanal::Kanal> kapazitaetVon;
  kanal::Kapazitaet kapazitaet;
  std::vector<std::pair<std::string, float>> liste;  // the list the picture was made for
  std::optional<kanal::Kanalbild> bild;
  // The transmission: words, message, code, channel and seed it was computed for.
  std::optional<std::tuple<nachricht::Wortliste, std::string, kanal::Code,
                           std::optional<kanal::Kanal>, std::uint32_t>>
      sendungVon;
  std::shared_ptr<const kanal::Uebertragungsbild> sendung;
};

}  // namespace el::grafik
