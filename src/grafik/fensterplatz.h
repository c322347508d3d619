// Where the picture window goes on screen: plain rectangles in pixels, no toolkit.
// It decides the place; the window only moves there.
#pragma once

namespace el::grafik {

struct Rechteck {
  int x = 0, y = 0, breite = 0, hoehe = 0;
  int rechts() const { return x + breite; }  // first column beyond
  int unten() const { return y + hoehe; }    // first row beyond
  bool operator==(const Rechteck&) const = default;
};

// Narrower than this beside the main window, the window rather overlaps it.
inline constexpr int kMindestBreite = 480;
inline constexpr int kAbstand = 8;  // pixels between the two windows

// The first place of a window of the wished size (frame included) beside `haupt`, the
// main window's frame: to its right when the available area `bereich` has room there,
// else to its left, else narrowed to the larger side if that leaves `mindestBreite` (what
// the window's pages need; never less than kMindestBreite), else at the edge of the
// larger side over part of the main window, at the wished width. Always wholly inside
// `bereich`, shrunk to it where the wish is larger; top aligned with the main window as
// far as the area allows.
Rechteck erstePlatzierung(const Rechteck& haupt, const Rechteck& bereich, int breite, int hoehe,
                          int mindestBreite = kMindestBreite);

// A place the user left the window at, moved (and if need be shrunk) wholly into
// `bereich`, for instance after the screen became smaller.
Rechteck inBereich(const Rechteck& r, const Rechteck& bereich);

}  // namespace el::grafik
