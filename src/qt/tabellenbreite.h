// The width a table needs to show every column whole.
#pragma once

class QTableWidget;

namespace el::qt {

// Makes the table at least as wide as all its columns at the width of their heading and
// cells, with room for the vertical scroll bar when it shows one; so its page asks the
// window (or the page's scroll area) for that room instead of cutting columns.
void ganzBreit(QTableWidget* t);

}  // namespace el::qt
