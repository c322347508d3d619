// The power-law fit of probability against rank ("Texttemperatur"), report mode 4.
#pragma once

#include "state/sitzung.h"
#include "view/view.h"

namespace el {

void Texttemperatur_Click(Sitzung& s, View& v);

}  // namespace el
