/*
 * Turns a text into character numbers. It cuts the NFC text at its cluster boundaries, numbers the
 * distinct clusters as they first appear, then renumbers them in byte order. text maps numbers
 * back to the clusters, and stellen gives the bits per choice that the coders charge.
 */
#include "kompression/zeichenfolge.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "vontext/zeichen.h"

namespace el::kompression {

Zeichenfolge zeichenfolge(std::string_view roh) {
  const std::string t = vontext::nfc(roh);
  const std::vector<bool> grenze = vontext::clusterGrenzen(t);
  Zeichenfolge z;
  std::unordered_map<std::string_view, std::uint32_t> nummer;
  for (std::size_t b = 0; b < t.size();) {
    std::size_t e = b + 1;
    while (!grenze[e]) ++e;
    const std::string_view c(t.data() + b, e - b);
    const auto [it, neu] = nummer.try_emplace(c, static_cast<std::uint32_t>(nummer.size()));
    if (neu) z.alphabet.emplace_back(c);
    z.folge.push_back(it->second);
    b = e;
  }
  // UTF-8 in byte order is in code point order.
  std::vector<std::uint32_t> ordnung(z.alphabet.size());
  for (std::uint32_t i = 0; i < ordnung.size(); ++i) ordnung[i] = i;
  std::sort(ordnung.begin(), ordnung.end(),
            [&](std::uint32_t a, std::uint32_t b) { return z.alphabet[a] < z.alphabet[b]; });
  std::vector<std::uint32_t> neueNummer(ordnung.size());
  std::vector<std::string> alphabet(ordnung.size());
  for (std::uint32_t i = 0; i < ordnung.size(); ++i) {
    // For first appearances b then a, ordnung is 1 0, so old 1 (a) becomes 0 and old 0 (b) becomes
    // 1.
    neueNummer[ordnung[i]] = i;
    alphabet[i] = std::move(z.alphabet[ordnung[i]]);
  }
  z.alphabet = std::move(alphabet);
  for (std::uint32_t& c : z.folge) c = neueNummer[c];
  return z;
}

std::string text(const Zeichenfolge& z, const std::vector<std::uint32_t>& folge) {
  std::string t;
  for (std::uint32_t c : folge) t += z.alphabet.at(c);
  return t;
}

int stellen(std::uint64_t n) {
  // Telling n things apart needs the digits of n - 1: n = 5 gives 3, n = 4 gives 2.
  return n <= 1 ? 0 : static_cast<int>(std::bit_width(n - 1));
}

}  // namespace el::kompression
