#include "kanal/uebertragung.h"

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

std::string bscKippen(std::string_view bits, double p, std::uint32_t saat) {
  std::mt19937 gen(saat);
  // p · 2^32 rounded down: exact in double, and at most 2^32 (p = 1 flips every bit).
  const std::uint64_t schwelle = static_cast<std::uint64_t>(std::floor(p * 4294967296.0));
  std::string r(bits);
  for (char& b : r) {
    const std::uint64_t zug = gen();
    if (zug < schwelle) b = b == '0' ? '1' : '0';
  }
  return r;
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
      r.bits = empfangen;
      break;
    case Code::Art::Wiederholung: {
      // Majority of each word of n (odd) bits; the minority bits are the ones changed.
      const std::size_t n = static_cast<std::size_t>(c.n);
      r.bits.reserve(empfangen.size() / n);
      for (std::size_t i = 0; i + n <= empfangen.size(); i += n) {
        std::size_t einsen = 0;
        for (std::size_t j = 0; j < n; ++j) einsen += empfangen[i + j] == '1';
        const bool eins = 2 * einsen > n;
        r.bits += eins ? '1' : '0';
        r.korrigiert += eins ? n - einsen : einsen;
        if (stellen) {
          for (std::size_t j = 0; j < n; ++j)
            if ((empfangen[i + j] == '1') != eins) r.korrigiertBei.push_back(i + j);
        }
      }
      break;
    }
    case Code::Art::Hamming74:
      // Syndrome decoding: a non-zero syndrome names the one bit to flip back.
      r.bits.reserve(empfangen.size() / 7 * 4);
      for (std::size_t i = 0; i + 7 <= empfangen.size(); i += 7) {
        char w[7];
        for (std::size_t j = 0; j < 7; ++j) w[j] = empfangen[i + j];
        const int s = syndrom(w);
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
  Uebertragung u;
  Codierung codiert = codieren(c, bits);
  u.gesendet = std::move(codiert.bits);
  u.fuellbits = codiert.fuellbits;
  u.bloecke = c.art == Code::Art::Hamming74 ? u.gesendet.size() / 7 : bits.size();
  u.empfangen = bscKippen(u.gesendet, p, saat);
  for (std::size_t i = 0; i < u.gesendet.size(); ++i)
    u.kippungen += u.gesendet[i] != u.empfangen[i];
  Decodierung d = decodieren(c, u.empfangen, stellen);
  u.decodiert = std::move(d.bits);
  u.korrigiert = d.korrigiert;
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
