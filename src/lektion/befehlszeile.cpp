/*
 * Builds the command lines click, scroll and type from a control's name, plus the JSON literal for
 * typed text. utf8Laenge lets jsonLiteral copy each valid sequence whole and replace each bad
 * byte.
 */
#include "lektion/befehlszeile.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace el::lektion {
namespace {

// Length of the valid UTF-8 sequence at the start of `s`, or 0.
std::size_t utf8Laenge(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // s must not be empty; jsonLiteral only calls this while text has bytes left.
  const unsigned char c = b(0);
  std::size_t n = 0;
  std::uint32_t kleinster = 0;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    kleinster = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    kleinster = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    kleinster = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  // 0x7F >> n keeps the lead byte's payload: 5 bits for n = 2, 4 for 3, 3 for 4. For C3 A9: 3 << 6
  // | 0x29 = 0xE9, which is at least 0x80, so the length is 2.
  std::uint32_t cp = c & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  // Overlong forms fall below kleinster: E0 80 80 decodes to 0.
  if (cp < kleinster || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string jsonLiteral(std::string_view text) {
  std::string r;
  r.reserve(text.size() + 2);
  r += '"';
  while (!text.empty()) {
    const char c = text.front();
    const std::size_t n = utf8Laenge(text);
    if (n == 0) {
      r += "\xEF\xBF\xBD";
      // Only one byte is skipped, so each bad byte gets its own U+FFFD.
      text.remove_prefix(1);
      continue;
    }
    switch (c) {
      case '"':
        r += "\\\"";
        break;
      case '\\':
        r += "\\\\";
        break;
      case '\t':
        r += "\\t";
        break;
      case '\r':
        r += "\\r";
        break;
      case '\n':
        r += "\\n";
        break;
      default:
        // Only single bytes reach the named cases and this test, since a longer sequence's lead
        // byte is at least 0xC2.
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          r += "\\u00";
          r += kHex[(c >> 4) & 0xF];
          r += kHex[c & 0xF];
        } else {
          r.append(text.substr(0, n));
        }
    }
    text.remove_prefix(n);
  }
  r += '"';
  return r;
}

std::string klickZeile(Ctl c) {
  return "click " + std::string(steuerelement(c).name);
}

std::string scrollZeile(Ctl c, int wert) {
  std::array<char, 16> puffer{};
  const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
  (void)fehler;
  return "scroll " + std::string(steuerelement(c).name) + " " + std::string(puffer.data(), ende);
}

std::string typeZeile(Ctl c, std::string_view text) {
  return "type " + std::string(steuerelement(c).name) + " " + jsonLiteral(text);
}

}  // namespace el::lektion
