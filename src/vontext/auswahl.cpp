#include "vontext/auswahl.h"

namespace el::vontext {

std::optional<std::size_t> einheitIndex(std::string_view name) {
  for (std::size_t i = 0; i < einheiten().size(); ++i) {
    if (einheiten()[i].name == name) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> schalterIndex(std::string_view name) {
  for (std::size_t i = 0; i < schalter().size(); ++i) {
    if (schalter()[i].name == name) return i;
  }
  return std::nullopt;
}

}  // namespace el::vontext
