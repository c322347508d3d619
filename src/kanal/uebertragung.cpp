#include "kanal/uebertragung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace el::kanal {
namespace {

// Hamming(7,4) with the check bits at positions 1, 2 and 4 (1-based): a word
// p1 p2 d1 p3 d2 d3 d4, and the syndrome of a word read as a number is the position of a
// single flipped bit.
std::array<char, 7> hammingWort(const char* d) {
  const int d1 = d[0] - '0', d2 = d[1] - '0', d3 = d[2] - '0', d4 = d[3] - '0';
  const int p1 = d1 ^ d2 ^ d4, p2 = d1 ^ d3 ^ d4, p3 = d2 ^ d3 ^ d4;
  return {static_cast<char>('0' + p1),
          static_cast<char>('0' + p2),
          d[0],
          static_cast<char>('0' + p3),
          d[1],
          d[2],
          d[3]};
}

int syndrom(const char* w) {
  int s = 0;
  for (int i = 0; i < 7; ++i)
    if (w[i] == '1') s ^= i + 1;
  return s;
}

double binomial(int n, int k) {
  double c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

}  // namespace

double coderate(Code c) {
  switch (c.art) {
    case Code::Art::Ohne:
      return 1;
    case Code::Art::Wiederholung:
      return 1.0 / c.n;
    case Code::Art::Hamming74:
      break;
  }
  return 4.0 / 7.0;
}

Binaerkanal bscKanal(double p) {
  return {{p, p}, {0, 0}};
}

std::optional<Binaerkanal> binaer(const Kanal& k) {
  if (k.eingaenge() != 2) return std::nullopt;
  if (k.ausgaenge() == 2) return Binaerkanal{{k.p[0][1], k.p[1][0]}, {0, 0}};
  if (k.art == Art::Bec) return Binaerkanal{{k.p[0][1], k.p[1][0]}, {k.p[0][2], k.p[1][2]}};
  return std::nullopt;
}

std::string senden(std::string_view bits, const Binaerkanal& k, std::uint32_t saat) {
  std::mt19937 gen(saat);
  // P · 2^32 rounded down: exact in double, and at most 2^32 (P = 1 acts on every bit).
  const auto schwelle = [](double p) {
    return static_cast<std::uint64_t>(std::floor(std::min(p, 1.0) * 4294967296.0));
  };
  const std::uint64_t kippen[2] = {schwelle(k.kippen[0]), schwelle(k.kippen[1])};
  const std::uint64_t loeschen[2] = {schwelle(k.kippen[0] + k.loeschen[0]),
                                     schwelle(k.kippen[1] + k.loeschen[1])};
  std::string r(bits);
  for (char& b : r) {
    const std::uint64_t zug = gen();
    const int x = b == '1';
    if (zug < kippen[x]) {
      b = x ? '0' : '1';
    } else if (zug < loeschen[x]) {
      b = kGeloescht;
    }
  }
  return r;
}

std::string bscKippen(std::string_view bits, double p, std::uint32_t saat) {
  return senden(bits, bscKanal(p), saat);
}

Codierung codieren(Code c, std::string_view bits) {
  Codierung r;
  switch (c.art) {
    case Code::Art::Ohne:
      r.bits = bits;
      break;
    case Code::Art::Wiederholung:
      r.bits.reserve(bits.size() * static_cast<std::size_t>(c.n));
      for (char b : bits) r.bits.append(static_cast<std::size_t>(c.n), b);
      break;
    case Code::Art::Hamming74: {
      r.fuellbits = (4 - bits.size() % 4) % 4;
      const std::size_t bloecke = (bits.size() + r.fuellbits) / 4;
      r.bits.reserve(bloecke * 7);
      for (std::size_t i = 0; i < bloecke * 4; i += 4) {
        char d[4];
        for (std::size_t j = 0; j < 4; ++j) d[j] = i + j < bits.size() ? bits[i + j] : '0';
        const std::array<char, 7> w = hammingWort(d);
        r.bits.append(w.data(), w.size());
      }
      break;
    }
  }
  return r;
}

Decodierung decodieren(Code c, std::string_view empfangen, bool stellen) {
  Decodierung r;
  switch (c.art) {
    case Code::Art::Ohne:
      // An erased bit carries nothing: guessed.
      r.bits = empfangen;
      for (char& b : r.bits) {
        if (b != kGeloescht) continue;
        b = '0';
        ++r.geraten;
      }
      break;
    case Code::Art::Wiederholung: {
      // Majority of the bits not erased in each word of n (odd) bits; the minority bits and
      // the erased ones are the ones changed. A tie (every bit erased, or as many zeros as
      // ones) is guessed.
      const std::size_t n = static_cast<std::size_t>(c.n);
      r.bits.reserve(empfangen.size() / n);
      for (std::size_t i = 0; i + n <= empfangen.size(); i += n) {
        std::size_t einsen = 0, nullen = 0;
        for (std::size_t j = 0; j < n; ++j) {
          einsen += empfangen[i + j] == '1';
          nullen += empfangen[i + j] == '0';
        }
        const bool eins = einsen > nullen;
        r.bits += eins ? '1' : '0';
        if (einsen == nullen) {
          ++r.geraten;
          continue;
        }
        const char bit = eins ? '1' : '0';
        r.korrigiert += n - (eins ? einsen : nullen);
        if (stellen) {
          for (std::size_t j = 0; j < n; ++j)
            if (empfangen[i + j] != bit) r.korrigiertBei.push_back(i + j);
        }
      }
      break;
    }
    case Code::Art::Hamming74:
      r.bits.reserve(empfangen.size() / 7 * 4);
      for (std::size_t i = 0; i + 7 <= empfangen.size(); i += 7) {
        char w[7];
        int geloescht[7];
        int e = 0;
        for (int j = 0; j < 7; ++j) {
          w[j] = empfangen[i + static_cast<std::size_t>(j)];
          if (w[j] == kGeloescht) geloescht[e++] = j;
        }
        bool gefuellt = false;
        if (e > 0) {
          // The fills of the erasures that make a code word; taken when there is one only.
          int passend = -1, passende = 0;
          for (int f = 0; f < (1 << e) && passende < 2; ++f) {
            for (int j = 0; j < e; ++j) w[geloescht[j]] = ((f >> j) & 1) ? '1' : '0';
            if (syndrom(w) == 0) passend = f, ++passende;
          }
          const int fuellung = passende == 1 ? passend : 0;
          for (int j = 0; j < e; ++j) w[geloescht[j]] = ((fuellung >> j) & 1) ? '1' : '0';
          gefuellt = passende == 1;
          if (gefuellt) {
            r.korrigiert += static_cast<std::size_t>(e);
            if (stellen) {
              for (int j = 0; j < e; ++j)
                r.korrigiertBei.push_back(i + static_cast<std::size_t>(geloescht[j]));
            }
          } else {
            // Erased data bits are guesses (zeros, then syndrome decoding as usual).
            for (int j = 0; j < e; ++j) r.geraten += geloescht[j] == 2 || geloescht[j] >= 4;
          }
        }
        // Syndrome decoding: a non-zero syndrome names the one bit to flip back.
        const int s = gefuellt ? 0 : syndrom(w);
        if (s != 0) {
          w[s - 1] = w[s - 1] == '0' ? '1' : '0';
          ++r.korrigiert;
          if (stellen) r.korrigiertBei.push_back(i + static_cast<std::size_t>(s - 1));
        }
        r.bits += w[2];
        r.bits += w[4];
        r.bits += w[5];
        r.bits += w[6];
      }
      break;
  }
  return r;
}

Uebertragung uebertragen(Code c, std::string_view bits, double p, std::uint32_t saat,
                         bool stellen) {
  return uebertragen(c, bits, bscKanal(p), saat, stellen);
}

Uebertragung uebertragen(Code c, std::string_view bits, const Binaerkanal& k, std::uint32_t saat,
                         bool stellen) {
  Uebertragung u;
  Codierung codiert = codieren(c, bits);
  u.gesendet = std::move(codiert.bits);
  u.fuellbits = codiert.fuellbits;
  u.bloecke = c.art == Code::Art::Hamming74 ? u.gesendet.size() / 7 : bits.size();
  u.empfangen = senden(u.gesendet, k, saat);
  for (std::size_t i = 0; i < u.gesendet.size(); ++i) {
    u.loeschungen += u.empfangen[i] == kGeloescht;
    u.kippungen += u.empfangen[i] != kGeloescht && u.gesendet[i] != u.empfangen[i];
  }
  Decodierung d = decodieren(c, u.empfangen, stellen);
  u.decodiert = std::move(d.bits);
  u.korrigiert = d.korrigiert;
  u.geraten = d.geraten;
  u.korrigiertBei = std::move(d.korrigiertBei);

  // Compare with the message word by word (the padding counts for the block, not as a
  // bit of the message), then drop the padding.
  const std::size_t proWort = c.art == Code::Art::Hamming74 ? 4 : 1;
  for (std::size_t w = 0; w < u.bloecke; ++w) {
    bool falsch = false;
    for (std::size_t j = w * proWort; j < (w + 1) * proWort; ++j) {
      const char soll = j < bits.size() ? bits[j] : '0';
      if (u.decodiert[j] != soll) {
        falsch = true;
        if (j < bits.size()) ++u.restfehler;
      }
    }
    u.blockfehler += falsch;
  }
  u.decodiert.resize(bits.size());
  return u;
}

double restfehlerrate(Code c, double p) {
  switch (c.art) {
    case Code::Art::Ohne:
      return p;
    case Code::Art::Wiederholung: {
      double r = 0;
      for (int i = c.n / 2 + 1; i <= c.n; ++i)
        r += binomial(c.n, i) * std::pow(p, i) * std::pow(1 - p, c.n - i);
      return r;
    }
    case Code::Art::Hamming74:
      break;
  }
  return hammingBlockfehler(p);
}

double hammingBlockfehler(double p) {
  return 1 - std::pow(1 - p, 7) - 7 * p * std::pow(1 - p, 6);
}

}  // namespace el::kanal
