// The benchmarks' distribution: N lines of a Zipf-like law (p proportional to 1 / rank),
// the last one "1" so that the acceptance takes the rest and the sum is exactly 1.
#pragma once

#include <charconv>
#include <string>

namespace el::bench {

inline std::string zipf(int n) {
  double summe = 0;
  for (int i = 1; i <= n; ++i) summe += 1.0 / i;
  std::string t;
  for (int i = 1; i <= n; ++i) {
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, 1.0 / i / summe, std::chars_format::general, 7);
    t += "S" + std::to_string(i) + "\t" + (i == n ? std::string("1") : std::string(b, r.ptr)) +
         "\r\n";
  }
  return t;
}

}  // namespace el::bench
