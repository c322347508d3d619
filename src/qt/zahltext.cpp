#include "qt/zahltext.h"

#include <charconv>

namespace el::qt {

QString zahlText(double x, int stellen) {
  char b[64];
  const auto r = std::to_chars(b, b + sizeof b, x, std::chars_format::general, stellen);
  return QString::fromLatin1(b, static_cast<qsizetype>(r.ptr - b));
}

}  // namespace el::qt
