// A whole number as a fixed number of binary digits, for the block codes and their replay.
#pragma once

#include <string>

namespace el {

// wert written with exactly `stellen` binary digits, most significant first.
//   binaer(5, 4) -> "0101"; binaer(0, 0) -> ""
inline std::string binaer(int wert, int stellen) {
  std::string t(static_cast<std::size_t>(stellen < 0 ? 0 : stellen), '0');
  for (int k = 0; k < stellen; ++k) {
    if ((wert >> k) & 1) t[static_cast<std::size_t>(stellen - 1 - k)] = '1';
  }
  return t;
}

}  // namespace el
