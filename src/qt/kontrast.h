// Contrast between a text colour and its background as WCAG 2 measures it, and a text
// colour that stays readable on a given background in any palette. It does not choose
// backgrounds; the layout colours them.
#pragma once

#include <QColor>
#include <QPalette>

namespace el::qt {

// The least contrast of normal text against its background (WCAG 2, level AA).
inline constexpr double kMindestKontrast = 4.5;

// The least contrast of the lines and marks of a chart against its background (WCAG 2,
// non-text contrast).
inline constexpr double kMindestKontrastGrafik = 3.0;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminanz(const QColor& c);

// Contrast ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker colour: 1 to 21.
// White on black: 21; white on cyan (0, 255, 255): 1.25.
double kontrast(const QColor& a, const QColor& b);

// The text colour for a background: `bevorzugt` (usually the palette's text colour)
// where it reaches kMindestKontrast, else black or white, whichever contrasts more
// (one of them always reaches 4.58 at least).
QColor lesbareTextfarbe(const QColor& hintergrund, const QColor& bevorzugt);

// A dark palette as dark desktop themes give the Fusion style: light text on dark grey.
// For the pictures and tests of the windows in a dark theme.
QPalette dunklePalette();

}  // namespace el::qt
