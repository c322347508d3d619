// The six codes of the menu Codierungsart: their kinds, their command names and the
// digits their words use. The one list of codes that every other part reads.
#pragma once

#include <array>
#include <string_view>

namespace el {

enum class Codeart { Shannon1, Shannon, LangerBaum, Fano, Huffmann, Huffmann3 };

struct Code {
  Codeart art;
  std::string_view name;  // the name of the coding command, as the window names its entry
  int zweige;             // code digits: 2, or 3 for Huffmann3
};

inline constexpr std::array<Code, 6> kCodes{{{Codeart::Shannon1, "shannon1", 2},
                                             {Codeart::Shannon, "shannon", 2},
                                             {Codeart::LangerBaum, "Lange_Baum", 2},
                                             {Codeart::Fano, "Fano", 2},
                                             {Codeart::Huffmann, "Huffmann", 2},
                                             {Codeart::Huffmann3, "Huffmann3", 3}}};

// The entry of kCodes for art.
constexpr const Code& code(Codeart art) {
  for (const Code& c : kCodes) {
    if (c.art == art) return c;
  }
  return kCodes.front();  // not reached: every kind is listed
}

// The name of the coding command that builds a code of that kind: "shannon1", "shannon",
// "Lange_Baum", "Fano", "Huffmann", "Huffmann3".
constexpr std::string_view befehlsname(Codeart art) {
  return code(art).name;
}

}  // namespace el
