// The counts of distinct symbol texts in bounded memory: every text is stored once, in
// blocks of one arena, and an entry holds only its count and where its text lies. No
// std::string per entry: a text of many distinct symbols costs 16 bytes per entry, 12 to
// 24 for the hash slots and the text with its length byte (30 MB for a million distinct
// symbols of 6 bytes; measured in bench/vontext_bench.cpp).
//
// It does not decide what a symbol is; it only counts the texts it is given.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace el::vontext {

// The most distinct symbols a count holds; one more is refused with ZuVieleSymbole.
inline constexpr std::size_t kHoechstensVerschieden = std::size_t{1} << 25;  // 33,554,432

// A text with more distinct symbols than kHoechstensVerschieden. what() is the message
// for the user.
class ZuVieleSymbole : public std::length_error {
 public:
  ZuVieleSymbole();
};

class Symboltabelle {
 public:
  // hoechstens: the most distinct texts it takes (a smaller cap is for tests).
  explicit Symboltabelle(std::size_t hoechstens = kHoechstensVerschieden)
      : hoechstens_(hoechstens) {}
  Symboltabelle(const Symboltabelle&) = delete;
  Symboltabelle& operator=(const Symboltabelle&) = delete;

  // Adds n to the count of text; throws ZuVieleSymbole for a new text beyond the cap.
  void zaehlen(std::string_view text, std::uint64_t n = 1);
  // The count of text, 0 when never counted.
  std::uint64_t anzahl(std::string_view text) const;
  // The index of text's entry (its place in the order of fuerAlle), or -1.
  std::ptrdiff_t stelle(std::string_view text) const;
  std::size_t groesse() const { return eintraege_.size(); }

  // Calls f(text, count) for every entry, in the order they were first counted.
  template <class F>
  void fuerAlle(F&& f) const {
    for (const Eintrag& e : eintraege_) f(text(e), e.anzahl);
  }

 private:
  struct Eintrag {
    std::uint64_t anzahl;
    std::uint32_t block;
    std::uint32_t versatz;  // where its length (LEB128) and then its text start
  };
#if EL_FUZZ
  // The fuzz build fills and opens blocks after a few symbols, not once per megabyte.
  static constexpr std::size_t kBlock = std::size_t{1} << 12;
#else
  static constexpr std::size_t kBlock = std::size_t{1} << 20;
#endif

  std::string_view text(const Eintrag& e) const;
  // The slot that holds text, or the empty slot where it belongs.
  std::size_t suchen(std::string_view text, std::uint32_t hash) const;
  void wachsen();
  Eintrag ablegen(std::string_view text);

  std::deque<Eintrag> eintraege_;  // grows block by block, never copied whole
  // Open addressing: the text's 32-bit hash << 32 | entry index + 1; 0 is empty.
  std::vector<std::uint64_t> faecher_;
  std::vector<std::unique_ptr<char[]>> bloecke_;
  std::size_t hoechstens_;
  std::size_t offen_ = 0;  // the block of kBlock bytes being filled
  std::size_t frei_ = 0;   // bytes left in it
};

}  // namespace el::vontext
