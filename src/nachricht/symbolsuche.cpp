#include "nachricht/symbolsuche.h"

namespace el::nachricht {

Symbolsuche::Symbolsuche(const std::vector<std::string>& texte)
    : byte_{0},
      erstesKind_{kKein},
      geschwister_{kKein},
      fehler_{0},
      ausgabe_{kKein},
      endet_{-1},
      wurzel_(256, kKein) {
  // The trie of the reversed texts.
  for (std::size_t p = 0; p < texte.size(); ++p) {
    const std::string& t = texte[p];
    if (t.empty()) continue;
    std::uint32_t k = 0;
    for (auto it = t.rbegin(); it != t.rend(); ++it) {
      const auto b = static_cast<unsigned char>(*it);
      std::uint32_t n = kind(k, b);
      if (n == kKein) {
        n = static_cast<std::uint32_t>(byte_.size());
        byte_.push_back(b);
        erstesKind_.push_back(kKein);
        geschwister_.push_back(erstesKind_[k]);
        fehler_.push_back(0);
        ausgabe_.push_back(kKein);
        endet_.push_back(-1);
        erstesKind_[k] = n;
        if (k == 0) wurzel_[b] = n;
      }
      k = n;
    }
    if (endet_[k] < 0) {
      endet_[k] = static_cast<std::int32_t>(texte_.size());
      texte_.push_back({static_cast<int>(p), t.size()});
    }
  }
  // Fail links and outputs, breadth first.
  std::vector<std::uint32_t> schlange;
  schlange.reserve(byte_.size());
  for (std::uint32_t c = erstesKind_[0]; c != kKein; c = geschwister_[c]) {
    fehler_[c] = 0;
    ausgabe_[c] = endet_[c] >= 0 ? c : kKein;
    schlange.push_back(c);
  }
  for (std::size_t q = 0; q < schlange.size(); ++q) {
    const std::uint32_t u = schlange[q];
    for (std::uint32_t c = erstesKind_[u]; c != kKein; c = geschwister_[c]) {
      fehler_[c] = weiter(fehler_[u], byte_[c]);
      ausgabe_[c] = endet_[c] >= 0 ? c : ausgabe_[fehler_[c]];
      schlange.push_back(c);
    }
  }
}

std::uint32_t Symbolsuche::kind(std::uint32_t k, unsigned char b) const {
  if (k == 0) return wurzel_[b];
  for (std::uint32_t c = erstesKind_[k]; c != kKein; c = geschwister_[c]) {
    if (byte_[c] == b) return c;
  }
  return kKein;
}

// The automaton's step: the deepest node whose text is a suffix of node k's text + b.
std::uint32_t Symbolsuche::weiter(std::uint32_t k, unsigned char b) const {
  for (;;) {
    const std::uint32_t n = kind(k, b);
    if (n != kKein) return n;
    if (k == 0) return 0;
    k = fehler_[k];
  }
}

void Symbolsuche::suchen(std::string_view t, const std::vector<bool>& grenze) {
  gefunden_.assign(t.size(), 0);
  std::uint32_t k = 0;
  for (std::size_t i = t.size(); i-- > 0;) {
    k = weiter(k, static_cast<unsigned char>(t[i]));
    if (!grenze[i]) continue;
    // The texts that start at i, longest first: the first that ends at a boundary.
    for (std::uint32_t o = ausgabe_[k]; o != kKein; o = ausgabe_[fehler_[o]]) {
      const auto index = static_cast<std::size_t>(endet_[o]);
      if (grenze[i + texte_[index].laenge]) {
        gefunden_[i] = static_cast<std::uint32_t>(index + 1);
        break;
      }
    }
  }
}

Symbolsuche::Treffer Symbolsuche::treffer(std::size_t i) const {
  const std::uint32_t g = gefunden_[i];
  return g == 0 ? Treffer{} : texte_[g - 1];
}

}  // namespace el::nachricht
