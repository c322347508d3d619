#include "input/annahme.h"

namespace el {

Annahme annehmen(Sitzung&, std::string_view) {
  return {};
}  // TODO(input)

}  // namespace el
