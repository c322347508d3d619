/*
 * Computes the WCAG 2 relative luminance and contrast ratio of Qt colours, picks a readable text
 * colour from them, and builds a fixed dark palette. lesbareTextfarbe rests on kontrast, which
 * rests on relativeLuminanz and the sRGB linearization.
 */
#include "qt/kontrast.h"

#include <algorithm>
#include <cmath>

namespace el::qt {
namespace {

// One sRGB channel (0 to 1) to linear light.
double linear(double kanal) {
  // The sRGB transfer curve: linear up to 0.04045, a power of 2.4 above it; 0.5 gives (0.555 /
  // 1.055)^2.4 ≈ 0.214.
  return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminanz(const QColor& c) {
  // toRgb first, so colours given as HSV or another spec yield their RGB channels.
  const QColor rgb = c.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double kontrast(const QColor& a, const QColor& b) {
  const double la = relativeLuminanz(a);
  const double lb = relativeLuminanz(b);
  // The 0.05 keeps the ratio finite: black on black gives 0.05 / 0.05 = 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lesbareTextfarbe(const QColor& hintergrund, const QColor& bevorzugt) {
  // The preferred colour wins whenever it suffices, even where black or white would contrast more.
  if (kontrast(hintergrund, bevorzugt) >= kMindestKontrast) return bevorzugt;
  const QColor schwarz(Qt::black);
  const QColor weiss(Qt::white);
  return kontrast(hintergrund, schwarz) >= kontrast(hintergrund, weiss) ? schwarz : weiss;
}

QPalette dunklePalette() {
  QPalette p;
  p.setColor(QPalette::Window, QColor(53, 53, 53));
  p.setColor(QPalette::WindowText, Qt::white);
  p.setColor(QPalette::Base, QColor(35, 35, 35));
  p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
  p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
  p.setColor(QPalette::ToolTipText, Qt::white);
  p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::Button, QColor(53, 53, 53));
  p.setColor(QPalette::ButtonText, Qt::white);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Link, QColor(42, 130, 218));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::Light, QColor(80, 80, 80));
  p.setColor(QPalette::Midlight, QColor(66, 66, 66));
  p.setColor(QPalette::Mid, QColor(40, 40, 40));
  p.setColor(QPalette::Dark, QColor(25, 25, 25));
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
  return p;
}

}  // namespace el::qt
