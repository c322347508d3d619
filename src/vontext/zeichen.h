// Characters of a text, with ICU doing the Unicode work: UTF-8 decoding, NFC, grapheme
// clusters, case folding and letter classes; and the visible stand-ins that symbol texts
// use for characters one cannot see or type into an entry line.
//
// A character as a reader sees it is an extended grapheme cluster of the NFC text ("é"
// written as e + combining accent, an emoji with skin tone, a flag: one character each).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace el::vontext {

inline constexpr char32_t kErsatz = 0xFFFD;  // stands for bytes that are no valid UTF-8

// Decodes one code point from the start of a non-empty t: its length in bytes (1 to 4) and
// the code point. An invalid sequence gives kErsatz and the length of its maximal valid
// prefix (at least 1), as the Unicode standard recommends; so does one cut off by the end.
struct Dekodiert {
  std::size_t laenge;
  char32_t zeichen;
};
Dekodiert dekodieren(std::string_view t);

void utf8Anhaengen(std::string& s, char32_t c);

// Unicode's simple case folding, the same for every language: Ä -> ä, Ґ -> ґ, Ș -> ș,
// Σ and ς -> σ. ß stays ß (its full folding "ss" would turn one letter into two) and
// the capital ẞ folds to ß. İ has no simple folding and stays İ.
char32_t klein(char32_t c);

// A letter: Unicode's Alphabetic property (all scripts, full-width forms, Hangul, kana,
// ideographs).
bool istBuchstabe(char32_t c);
// A decimal digit of any script (general category Nd): 0-9, ٨, ४, ...
bool istZiffer(char32_t c);
// Unicode's White_Space: blank, TAB, line ends, NBSP and the other spaces.
bool istLeerraum(char32_t c);

// The text that shows one character in a symbol: blank "␣", TAB "␉", line end "↵", the
// other control characters their control pictures (U+2400 + code, DEL "␡"), anything
// else itself in UTF-8. Line ends reach it as LF (CR LF and a lone CR are one line end).
std::string sichtbar(char32_t c);

// A whole text as symbol texts show it: CR LF, lone CR and LF become one line end, every
// character is written by sichtbar, invalid UTF-8 becomes U+FFFD.
std::string sichtbarerText(std::string_view t);

// The reverse of sichtbarerText: stand-ins back to the characters they show ("↵" becomes
// CR LF). A text that held a stand-in character itself cannot be told apart.
std::string unsichtbarerText(std::string_view t);

// Whether the grapheme cluster rules always break on both sides of c when its neighbour
// is such a character too (Grapheme_Cluster_Break Other or Control, LF; not CR, which joins
// a following LF). Two neighbours for which this holds are two clusters, without asking
// the rules: the fast path of segmentation.
bool alleinstehend(char32_t c);

// Whether t is valid UTF-8.
bool istGueltig(std::string_view t);

// The text in Unicode's normalisation form C; invalid UTF-8 becomes U+FFFD first.
std::string nfc(std::string_view t);

// Where the grapheme clusters of a valid UTF-8 text start: grenze[i] for each byte
// offset i, and grenze[t.size()] (size t.size() + 1). Linear in the text.
std::vector<bool> clusterGrenzen(std::string_view t);

// A text as symbol texts show it (as nfc(sichtbarerText(t))) with where its grapheme
// clusters start (grenze, of size text.size() + 1). The clusters are those of t itself, the
// stand-ins written after segmenting: a control character stands alone, also where its
// picture would join a following combining mark, ZWJ or emoji modifier.
struct SichtbareCluster {
  std::string text;
  std::vector<bool> grenze;
};
SichtbareCluster sichtbareCluster(std::string_view t);

}  // namespace el::vontext
