// The rule of the two hint labels: Label12 serves both upper panels, Label11 both lower
// ones. A closing panel shows its hint exactly while the other panel sharing it is open,
// told by one control of that panel. It decides nothing else.
#pragma once

#include "view/view.h"

namespace el {

inline void hinweisNachPanel(View& v, Ctl hinweis, Ctl anderesPanel) {
  if (v.isShown(anderesPanel)) {
    v.show(hinweis);
  } else {
    v.hide(hinweis);
  }
}

}  // namespace el
