// The two block codes, whose words depend on the number of listed symbols alone: the
// two-length block code and the grouped block code.
#include <string>
#include <string_view>
#include <vector>

#include "coding/bauarten.h"
#include "coding/binaer.h"

namespace el {

namespace {

void gruppe(Aufbau& a, Blockgruppe b) {
  schritt(a, Stelle::Hinten, b);
}

}  // namespace

Aufbau shannon1Aufbau(const Liste& l) {
  Aufbau a = begonnen(Codeart::Shannon1, l);
  auto& wort = a.worte;
  const int n = static_cast<int>(l.zeilen.size());
  // No listed symbol: no word is written and CodeAufwand stays 0 (the binary logarithm
  // of 0 has no value).
  if (n > 0) {
    // f: largest f with 2^f <= N. g: smallest g >= 1 with 2^g > N - 1, and 0 for N = 1.
    int f = 0;
    while ((1 << (f + 1)) <= n) ++f;
    int g = 0;
    if (n > 1) {
      g = 1;
      while ((1 << g) <= n - 1) ++g;
    }
    gruppe(a, Blockgruppe{0, 0, n, f, false});
    if ((1 << g) == n) {
      // A power of two (N = 1 included): fixed-length words counting down.
      for (int i = 0; i < n; ++i) wort[static_cast<std::size_t>(i)] = binaer((1 << f) - 1 - i, f);
    } else {
      // u short words first, then each further prefix gives two long words.
      const int u = (1 << g) - n;
      int praefix = (1 << f) - 1;
      int i = 0;
      for (; i < u; ++i, --praefix) wort[static_cast<std::size_t>(i)] = binaer(praefix, f);
      gruppe(a, Blockgruppe{1, u, n, 1, false});
      for (; i < n; --praefix) {
        wort[static_cast<std::size_t>(i++)] = binaer(praefix, f) + "1";
        wort[static_cast<std::size_t>(i++)] = binaer(praefix, f) + "0";
      }
    }
  }
  return a;
}

Aufbau shannonAufbau(const Liste& l) {
  Aufbau a = begonnen(Codeart::Shannon, l);
  const auto wort = [&a](int i) -> std::string& { return a.worte[static_cast<std::size_t>(i)]; };
  const int n = static_cast<int>(l.zeilen.size());
  if (n == 2) {
    wort(0) = "1";
    wort(1) = "0";
  } else if (n == 3) {
    wort(0) = "1";
    wort(1) = "01";
    wort(2) = "00";
  }
  if (n == 2 || n == 3) {
    // The fixed small codes in one step.
    gruppe(a, Blockgruppe{0, 0, n, n - 1, false});
  } else if (n >= 4) {
    // Groups of 128 down to 4 symbols, largest first, laid out from the end of the list;
    // the rest (0 to 3, or 4 for N = 256) are the leftovers at positions 0 to R - 1.
    std::vector<int> exponenten;
    int rest = n;
    for (int k = 7; k >= 2; --k) {
      if (rest >= (1 << k)) {
        exponenten.push_back(k);
        rest -= 1 << k;
      }
    }
    int ende = n;
    int nummer = 0;  // group number, for the record only
    for (const int k : exponenten) {
      const int groesse = 1 << k;
      const int anfang = ende - groesse;
      gruppe(a, Blockgruppe{nummer++, anfang, ende, k, anfang > 0});
      for (int i = 0; i < anfang; ++i) wort(i) += '1';
      for (int q = 0; q < groesse; ++q) {
        std::string& w = wort(anfang + q);
        // The separator is left out when the group begins the list (no leftovers).
        if (anfang > 0) w += '0';
        w += binaer(groesse - 1 - q, k);
      }
      ende = anfang;
    }
    // Completion of the leftovers, which so far share the word of m + 1 ones.
    if (rest == 2) {
      wort(0) += '0';
      wort(1) += '1';
    } else if (rest == 3) {
      wort(0) += '1';
      wort(1) += "00";
      wort(2) += "01";
    } else if (rest == 4) {
      // N = 256 leaves four symbols with the same six ones; two more digits tell them
      // apart, which makes the code complete with 8 digits for every symbol.
      wort(0) += "11";
      wort(1) += "10";
      wort(2) += "01";
      wort(3) += "00";
    }
    if (rest >= 2) gruppe(a, Blockgruppe{-1, 0, rest, rest == 2 ? 1 : 2, false});
  }
  // N = 1: the single word stays empty. N = 0: nothing is written.
  return a;
}

}  // namespace el
