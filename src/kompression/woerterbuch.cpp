/*
 * Codes a text of character numbers with LZ78 and LZW, decodes it back, and counts the bits each
 * code takes. The coders grow the longest known phrase one character per Trie look-up of (phrase,
 * next character). The decoders rebuild each phrase in Phrasen as a chain back through shorter
 * ones.
 */
#include "kompression/woerterbuch.h"

#include <algorithm>
#include <unordered_map>

#include "kompression/zeichenfolge.h"

namespace el::kompression {
namespace {

// The dictionary as a trie: (phrase, next character) to the longer phrase.
class Trie {
 public:
  explicit Trie(std::size_t erwartet) { kinder_.reserve(erwartet); }
  std::optional<std::uint32_t> kind(std::uint32_t phrase, std::uint32_t c) const {
    const auto it = kinder_.find(schluessel(phrase, c));
    if (it == kinder_.end()) return std::nullopt;
    return it->second;
  }
  void neu(std::uint32_t phrase, std::uint32_t c, std::uint32_t nummer) {
    kinder_.emplace(schluessel(phrase, c), nummer);
  }

 private:
  static std::uint64_t schluessel(std::uint32_t phrase, std::uint32_t c) {
    // Phrase in the high 32 bits, character in the low: one key per pair.
    return (std::uint64_t{phrase} << 32) | c;
  }
  std::unordered_map<std::uint64_t, std::uint32_t> kinder_;
};

// Phrases stored as (shorter phrase, last character), written out by walking back.
struct Phrasen {
  std::vector<std::uint32_t> vorne, letztes, erstes;
  void anhaengen(std::uint32_t p, std::vector<std::uint32_t>& aus) const {
    const std::size_t anfang = aus.size();
    // The chain yields the characters last to first, so only the part just appended is reversed.
    for (; p != kKeinZeichen; p = vorne[p]) aus.push_back(letztes[p]);
    std::reverse(aus.begin() + static_cast<std::ptrdiff_t>(anfang), aus.end());
  }
};

}  // namespace

std::uint64_t lz78Laenge(std::uint64_t m, std::size_t k) {
  // For m = 3, k = 4: 3·2 for the characters plus 0 + 1 + 2 for the phrases gives 9. A final pair
  // without character pays for a character too.
  std::uint64_t l = m * static_cast<std::uint64_t>(stellen(k));
  for (std::uint64_t i = 1; i <= m; ++i) l += static_cast<std::uint64_t>(stellen(i));
  return l;
}

Lz78 lz78Codieren(const std::vector<std::uint32_t>& folge, std::size_t k) {
  Lz78 l;
  Trie trie(folge.size() / 4 + 16);
  std::uint32_t phrase = 0;
  for (std::uint32_t c : folge) {
    if (const auto weiter = trie.kind(phrase, c)) {
      phrase = *weiter;
      continue;
    }
    l.paare.push_back({phrase, c});
    // The new phrase's number is its pair's place counted from 1, as the decoder counts. For a a
    // b: (0, a) makes 1 = a, the next a finds 1, and (1, b) makes 2 = ab.
    trie.neu(phrase, c, static_cast<std::uint32_t>(l.paare.size()));
    phrase = 0;
  }
  if (phrase != 0) l.paare.push_back({phrase, kKeinZeichen});
  l.laenge = lz78Laenge(l.paare.size(), k);
  return l;
}

std::optional<std::vector<std::uint32_t>> lz78Decodieren(const std::vector<Lz78Paar>& paare) {
  // Phrase 0 is empty: its chain ends at once.
  Phrasen ph;
  std::vector<std::uint32_t> aus;
  for (const Lz78Paar& p : paare) {
    // Phrase n sits at place n - 1 of ph.vorne, so a number above its size names a phrase not yet
    // known.
    if (p.phrase > ph.vorne.size()) return std::nullopt;
    const std::uint32_t vorne = p.phrase == 0 ? kKeinZeichen : p.phrase - 1;
    if (vorne != kKeinZeichen) ph.anhaengen(vorne, aus);
    if (p.zeichen == kKeinZeichen) continue;
    aus.push_back(p.zeichen);
    ph.vorne.push_back(vorne);
    ph.letztes.push_back(p.zeichen);
  }
  return aus;
}

std::uint64_t lzwLaenge(std::uint64_t m, std::size_t k) {
  std::uint64_t l = 0;
  // For k = 4, m = 3: 2 + 3 + 3 = 8.
  for (std::uint64_t i = 0; i < m; ++i) l += static_cast<std::uint64_t>(stellen(k + i));
  return l;
}

Lzw lzwCodieren(const std::vector<std::uint32_t>& folge, std::size_t k) {
  Lzw l;
  if (!folge.empty()) {
    Trie trie(folge.size() / 4 + 16);
    // Codes below k are the characters themselves, and new phrases are numbered from k on.
    auto naechster = static_cast<std::uint32_t>(k);
    std::uint32_t phrase = folge.front();
    for (std::size_t j = 1; j < folge.size(); ++j) {
      const std::uint32_t c = folge[j];
      if (const auto weiter = trie.kind(phrase, c)) {
        phrase = *weiter;
        continue;
      }
      l.codes.push_back(phrase);
      trie.neu(phrase, c, naechster++);
      phrase = c;
    }
    l.codes.push_back(phrase);
  }
  l.laenge = lzwLaenge(l.codes.size(), k);
  return l;
}

std::optional<std::vector<std::uint32_t>> lzwDecodieren(const std::vector<std::uint32_t>& codes,
                                                        std::size_t k) {
  Phrasen ph;
  for (std::uint32_t c = 0; c < k; ++c) {
    ph.vorne.push_back(kKeinZeichen);
    ph.letztes.push_back(c);
    ph.erstes.push_back(c);
  }
  std::vector<std::uint32_t> aus;
  std::uint32_t vorige = kKeinZeichen;
  for (std::uint32_t code : codes) {
    const std::size_t bekannt = ph.vorne.size();
    std::uint32_t erstes = 0;
    if (code < bekannt) {
      erstes = ph.erstes[code];
    } else if (code == bekannt && vorige != kKeinZeichen) {
      // The phrase being defined: the previous one and its own first character.
      erstes = ph.erstes[vorige];
    } else {
      return std::nullopt;
    }
    // The phrase the previous code began is completed only now, with this code's first character.
    // It is added before anhaengen, so that a code naming it can be walked. For k = 2 and codes 0
    // 2: code 2 is that phrase, a a, and the output is a a a.
    if (vorige != kKeinZeichen) {
      ph.vorne.push_back(vorige);
      ph.letztes.push_back(erstes);
      ph.erstes.push_back(ph.erstes[vorige]);
    }
    ph.anhaengen(code, aus);
    vorige = code;
  }
  return aus;
}

}  // namespace el::kompression
