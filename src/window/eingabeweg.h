// Entry lines into the input pane the way a user enters them: the Click of Nutzen opens
// the input panel (and empties the pane), the text goes into Wertändern, and the Click of
// Übernehmen runs the acceptance. Everything after it is the program's own handlers.
// `fenster` is the way the window's user events take: the Qt window's forward (so its
// focus rules run), or the event router itself where there is no window.
#pragma once

#include <string>

#include "view/view.h"

namespace el {

void eingebenUndAnnehmen(EventSink& fenster, View& v, const std::string& zeilen);

}  // namespace el
