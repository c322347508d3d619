// Find and Part of a text: byte positions, 1-based.
#include <string>
#include <string_view>

#include "text/konvertierung.h"

namespace el {

std::size_t find(std::size_t start, std::string_view text, std::string_view needle) {
  // Start 0 counts as 1.
  if (start == 0) start = 1;
  // Special case: start beyond the end.
  if (start > text.size() + 1) return 0;
  // Special case: an empty needle is found at the start itself.
  if (needle.empty()) return start;
  const std::size_t pos = text.find(needle, start - 1);
  return pos == std::string_view::npos ? 0 : pos + 1;
}

std::string mid(std::string_view text, std::size_t start, std::size_t length) {
  // Start 0 counts as 1.
  if (start == 0) start = 1;
  // Special case: start beyond the end gives "".
  if (start > text.size()) return {};
  return std::string(text.substr(start - 1, length));
}

}  // namespace el
