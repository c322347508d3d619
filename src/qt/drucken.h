// "Drucken …": the report and the picture of the page in front of the window Grafik (when
// it is open and the page has one), each on a page of its own.
#pragma once

#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace el::qt {

struct Arbeitsfenster;

// The print dialog (German with Qt's translation), then the pages; false when cancelled.
bool druckenFragen(Arbeitsfenster& a, QWidget* eltern);

// Paints the pages on any paged device (a printer, a PDF); the reason when it failed.
QString druckenAuf(Arbeitsfenster& a, QPagedPaintDevice& geraet);

}  // namespace el::qt
