#include "vontext/schalter.h"

namespace el::vontext {

std::optional<Schalter> schalterNachName(std::string_view name) {
  for (const Schalter& s : kSchalter) {
    if (s.name == name) return s;
  }
  return std::nullopt;
}

}  // namespace el::vontext
