#include "gedaechtnis/suffixarray.h"

#include <divsufsort.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace el::gedaechtnis {
namespace {

constexpr std::int32_t kLeer = -1;

// S- and L-types of the positions, a bit each: position i is S when its suffix is smaller
// than the one after it.
class Typen {
 public:
  explicit Typen(std::size_t n) : bits_((n + 63) / 64, 0) {}
  bool s(std::int64_t i) const { return (bits_[static_cast<std::size_t>(i) >> 6] >> (i & 63)) & 1; }
  void setzeS(std::int64_t i) {
    bits_[static_cast<std::size_t>(i) >> 6] |= std::uint64_t{1} << (i & 63);
  }
  // The leftmost S of a run of S positions (LMS).
  bool lms(std::int64_t i) const { return i > 0 && s(i) && !s(i - 1); }

 private:
  std::vector<std::uint64_t> bits_;
};

// Where each symbol's bucket starts (ende false) or ends (ende true).
template <typename T>
void eimer(const T* text, std::int64_t n, std::vector<std::int32_t>& b, bool ende) {
  std::fill(b.begin(), b.end(), 0);
  for (std::int64_t i = 0; i < n; ++i) ++b[static_cast<std::size_t>(text[i])];
  std::int32_t summe = 0;
  for (std::int32_t& x : b) {
    summe += x;
    x = ende ? summe : summe - x;
  }
}

// From the sorted LMS suffixes, the L suffixes left to right, then the S suffixes right
// to left, each put at its bucket's free front or back.
template <typename T>
void induzieren(const T* text, std::int32_t* sa, std::int64_t n, const Typen& t,
                std::vector<std::int32_t>& b) {
  eimer(text, n, b, false);
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int32_t j = sa[i] - 1;
    if (sa[i] > 0 && !t.s(j)) sa[b[static_cast<std::size_t>(text[j])]++] = j;
  }
  eimer(text, n, b, true);
  for (std::int64_t i = n - 1; i >= 0; --i) {
    const std::int32_t j = sa[i] - 1;
    if (sa[i] > 0 && t.s(j)) sa[--b[static_cast<std::size_t>(text[j])]] = j;
  }
}

template <typename T>
void sais(const T* text, std::int32_t* sa, std::int64_t n, std::size_t alphabet) {
  Typen t(static_cast<std::size_t>(n));
  t.setzeS(n - 1);  // the sentinel
  for (std::int64_t i = n - 2; i >= 0; --i) {
    if (text[i] < text[i + 1] || (text[i] == text[i + 1] && t.s(i + 1))) t.setzeS(i);
  }
  std::vector<std::int32_t> b(alphabet);

  // Sort the LMS substrings: LMS positions at their buckets' ends, then induce.
  eimer(text, n, b, true);
  std::fill(sa, sa + n, kLeer);
  for (std::int64_t i = 1; i < n; ++i) {
    if (t.lms(i)) sa[--b[static_cast<std::size_t>(text[i])]] = static_cast<std::int32_t>(i);
  }
  induzieren(text, sa, n, t, b);

  // The sorted LMS substrings to the front, then named: equal substrings get one name.
  std::int64_t n1 = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    if (t.lms(sa[i])) sa[n1++] = sa[i];
  }
  std::fill(sa + n1, sa + n, kLeer);
  std::int32_t namen = 0;
  std::int64_t vorige = -1;
  for (std::int64_t i = 0; i < n1; ++i) {
    const std::int64_t pos = sa[i];
    bool anders = vorige < 0;
    for (std::int64_t d = 0; !anders; ++d) {
      if (text[pos + d] != text[vorige + d] || t.s(pos + d) != t.s(vorige + d)) {
        anders = true;
      } else if (d > 0 && (t.lms(pos + d) || t.lms(vorige + d))) {
        break;
      }
    }
    if (anders) {
      ++namen;
      vorige = pos;
    }
    // LMS positions are at least two apart, so pos / 2 is a slot of its own.
    sa[n1 + pos / 2] = namen - 1;
  }
  for (std::int64_t i = n - 1, j = n - 1; i >= n1; --i) {
    if (sa[i] >= 0) sa[j--] = sa[i];
  }

  // The reduced text (the names in text order) sits at the back; sort its suffixes into
  // the front, by recursion unless every name is unique.
  std::int32_t* text1 = sa + n - n1;
  std::int32_t* sa1 = sa;
  if (namen < n1) {
    sais(text1, sa1, n1, static_cast<std::size_t>(namen));
  } else {
    for (std::int64_t i = 0; i < n1; ++i) sa1[text1[i]] = static_cast<std::int32_t>(i);
  }

  // The LMS suffixes in their true order, at their buckets' ends, then induce the rest.
  eimer(text, n, b, true);
  for (std::int64_t i = 1, j = 0; i < n; ++i) {
    if (t.lms(i)) text1[j++] = static_cast<std::int32_t>(i);
  }
  for (std::int64_t i = 0; i < n1; ++i) sa1[i] = text1[sa1[i]];
  std::fill(sa + n1, sa + n, kLeer);
  for (std::int64_t i = n1 - 1; i >= 0; --i) {
    const std::int32_t j = sa[i];
    sa[i] = kLeer;
    sa[--b[static_cast<std::size_t>(text[j])]] = j;
  }
  induzieren(text, sa, n, t, b);
}

}  // namespace

std::vector<std::int32_t> suffixarrayBytes(std::span<const std::uint8_t> text) {
  if (text.size() >= kLaengsterSuffixtext) throw std::length_error("text too long");
  std::vector<std::int32_t> sa(text.size() + 1);
  sa[0] = static_cast<std::int32_t>(text.size());  // the empty suffix is the least
  // libdivsufsort places a suffix before the longer ones it begins, as a sentinel would.
  if (!text.empty() &&
      divsufsort(text.data(), sa.data() + 1, static_cast<saidx_t>(text.size())) != 0)
    throw std::bad_alloc();
  return sa;
}

std::vector<std::int32_t> suffixarray(std::span<const std::uint32_t> text, std::uint32_t alphabet) {
  if (text.empty() || text.back() != 0) throw std::invalid_argument("text without sentinel");
  if (text.size() > kLaengsterSuffixtext) throw std::length_error("text too long");
  std::vector<std::int32_t> sa(text.size());
  if (text.size() == 1) return sa;
  if (alphabet <= kByteAlphabet) {
    std::vector<std::uint8_t> bytes(text.size() - 1);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>(text[i] - 1);
    return suffixarrayBytes(bytes);
  }
  sais(text.data(), sa.data(), static_cast<std::int64_t>(text.size()), alphabet);
  return sa;
}

}  // namespace el::gedaechtnis
