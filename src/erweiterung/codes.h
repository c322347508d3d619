// The codes whose figures the extension shows: the six codes of the menu Codierungsart,
// in the coding's own order.
#pragma once

#include "coding/codearten.h"

namespace el::erweiterung {

using el::Code;
using el::kCodes;

}  // namespace el::erweiterung
