// Read-only tables of the pages: made compact, and as wide as every column whole.
#pragma once

class QTableWidget;
class QWidget;

namespace el::qt {

// Makes the table at least as wide as all its columns at the width of their heading and
// cells, with room for the vertical scroll bar when it shows one; so its page asks the
// window (or the page's scroll area) for that room instead of cutting columns.
void ganzBreit(QTableWidget* t);

// A read-only table without row numbers, with compact rows (the whole table fits beside a
// chart without a scroll bar) and columns sized to their contents.
QTableWidget* neueTabelle(QWidget* parent);

}  // namespace el::qt
