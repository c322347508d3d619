// Pictures and tables of the window written to files: the page in front as PNG (twice
// the screen resolution), SVG (text kept as text) or PDF, chosen by the file's extension;
// the report, the echo and the pages' tables as CSV. Used by the menu "Sitzung" and by
// the command line's --bild and --tabelle.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

#include "grafik/labormodell.h"

class QPainter;
class QPrinter;

namespace el::qt {

struct Arbeitsfenster;
class GrafikFenster;

// The page of that tab name (Verteilung, Codebaum, ...), or nothing.
std::optional<grafik::Seite> seiteAusName(const QString& name);

// Brings page `s` to the front of the window (opened if need be) and writes its picture.
// Returns the reason when it failed, else an empty text.
QString bildSchreiben(Arbeitsfenster& a, grafik::Seite s, const QString& pfad);

// The names of the tables: Bericht, Echo, Erweiterung, Gedächtnis, Kanal.
QStringList tabellenNamen();
// Writes the table `name` as CSV; the reason when it failed (an unknown name too).
QString tabelleSchreiben(Arbeitsfenster& a, const QString& name, const QString& pfad);

// The size of the picture of the page in front, in logical pixels.
QSizeF bildGroesse(GrafikFenster& g);
// Paints the picture of the page in front, scaled into `ziel`.
void seiteMalen(GrafikFenster& g, QPainter& maler, const QRectF& ziel);

}  // namespace el::qt
