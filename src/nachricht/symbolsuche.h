// The longest listed symbol text at every start of a message, in time linear in the
// message: an Aho-Corasick automaton over the reversed symbol texts, run over the message
// from its end, sees at each offset i every symbol text that starts at i. A match must
// end where a grapheme cluster ends, so a symbol never takes part of a character.
//
// Memory: about 21 bytes per byte of symbol text (one node per distinct reversed prefix)
// plus 4 bytes per byte of the message. It does not cut the message; codieren does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace el::nachricht {

class Symbolsuche {
 public:
  // texte by list position; an empty text matches nothing; of equal texts the first
  // listed one wins.
  explicit Symbolsuche(const std::vector<std::string>& texte);

  struct Treffer {
    int position = -1;       // list position; -1: no listed text starts here
    std::size_t laenge = 0;  // bytes
  };

  // For every cluster start i of t (grenze[i], with grenze of size t.size() + 1), the
  // longest listed text that starts at i and ends at a cluster boundary. The result is
  // read with treffer(i).
  void suchen(std::string_view t, const std::vector<bool>& grenze);
  Treffer treffer(std::size_t i) const;

 private:
  static constexpr std::uint32_t kKein = 0xFFFFFFFF;
  std::uint32_t kind(std::uint32_t k, unsigned char b) const;
  std::uint32_t weiter(std::uint32_t k, unsigned char b) const;

  // The nodes, node 0 the root.
  std::vector<unsigned char> byte_;
  std::vector<std::uint32_t> erstesKind_, geschwister_, fehler_;
  std::vector<std::uint32_t> ausgabe_;   // the deepest node ending a text on the fail chain
  std::vector<std::int32_t> endet_;      // index into texte_ of the text ending here, or -1
  std::vector<std::uint32_t> wurzel_;    // children of the root by byte
  std::vector<Treffer> texte_;           // position and length of each distinct text
  std::vector<std::uint32_t> gefunden_;  // by offset: index into texte_ + 1, 0 for none
};

}  // namespace el::nachricht
