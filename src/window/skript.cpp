#include "window/skript.h"

#include <istream>
#include <ostream>

namespace el {

int skriptAusfuehren(std::istream&, std::ostream&) {
  return 0;
}  // TODO(driver)

}  // namespace el
