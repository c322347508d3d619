// The compact record: each step names what happens, and the replay derives the digits.
#include "coding/schrittprotokoll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coding/aufbau.h"
#include "support/zeilenname.h"

namespace el {
namespace {

using W = std::vector<std::string>;

Schritt merge(int leiter, std::vector<int> leiterDerGruppen) {
  Zusammenlegung z;
  z.leiter = leiter;
  const char ziffern[] = "012";
  for (std::size_t i = 0; i < leiterDerGruppen.size(); ++i) {
    z.gruppen.push_back({leiterDerGruppen[i], 0.0f, ziffern[i]});
  }
  return {Stelle::Vorne, z};
}
Schritt split(int anfang, int ende, int schnitt) {
  return {Stelle::Hinten, Teilung{anfang, ende, 0.5, 0, 0, schnitt, schnitt}};
}
Schritt block(int nummer, int anfang, int ende, int stellen, bool trenner) {
  return {Stelle::Hinten, Blockgruppe{nummer, anfang, ende, stellen, trenner}};
}
Schritt stufe(int s) {
  return {Stelle::Hinten, Baumstufe{s}};
}

// Huffman on .4 .3 .2 .1 (rows 0 to 3): rows 3 and 2 join (led by 3), then that group and
// row 1, then row 0 and the rest.
const std::vector<Schritt> kHuffmann{merge(3, {3, 2}), merge(3, {3, 1}), merge(0, {0, 3})};
// Fano on .4 .3 .2 .1: three splits, each appending to the segment it splits.
const std::vector<Schritt> kFano{split(0, 4, 1), split(1, 4, 2), split(2, 4, 3)};
// shannon for N = 5: one group of four with separator and numbers of two digits; the
// leftover gets a "1" in the same step.
const std::vector<Schritt> kShannon5{block(0, 1, 5, 2, true)};
// shannon for N = 6: a group of four, then the two leftovers told apart.
const std::vector<Schritt> kShannon6{block(0, 2, 6, 2, true), block(-1, 0, 2, 1, false)};
// shannon1 for N = 5: f = 2, three short words, then one pair told apart.
const std::vector<Schritt> kShannon1_5{block(0, 0, 5, 2, false), block(1, 3, 5, 1, false)};
const std::vector<Schritt> kLangerBaum4{stufe(0), stufe(1), stufe(2), stufe(3)};

struct Fall {
  const char* name;
  Codeart art;
  const std::vector<Schritt>* schritte;
  std::size_t anzahl;
  std::vector<int> zeilen;
  W worte;  // parallel to zeilen
};
void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.name;
}

class Replay : public testing::TestWithParam<Fall> {};

TEST_P(Replay, BuildsTheWordsAfterTheFirstSteps) {
  const Fall& f = GetParam();
  EXPECT_EQ(replay(f.art, f.zeilen, *f.schritte, f.anzahl), f.worte);
}

const std::vector<int> kVier{0, 1, 2, 3};

INSTANTIATE_TEST_SUITE_P(
    Schritte, Replay,
    testing::ValuesIn(std::vector<Fall>{
        {"Huffmann, no step", Codeart::Huffmann, &kHuffmann, 0, kVier, {"", "", "", ""}},
        {"Huffmann, first merge", Codeart::Huffmann, &kHuffmann, 1, kVier, {"", "", "1", "0"}},
        {"Huffmann, two merges", Codeart::Huffmann, &kHuffmann, 2, kVier, {"", "1", "01", "00"}},
        {"Huffmann, all", Codeart::Huffmann, &kHuffmann, 3, kVier, {"0", "11", "101", "100"}},
        {"Huffmann, beyond the end",
         Codeart::Huffmann,
         &kHuffmann,
         99,
         kVier,
         {"0", "11", "101", "100"}},
        {"Huffmann, other list order",
         Codeart::Huffmann,
         &kHuffmann,
         3,
         {3, 2, 1, 0},
         {"100", "101", "11", "0"}},
        // A merge led by a row that is not listed gives nobody a digit.
        {"Huffmann, rows 0 and 1 only", Codeart::Huffmann, &kHuffmann, 3, {0, 1}, {"0", "11"}},
        {"Fano, first split", Codeart::Fano, &kFano, 1, kVier, {"1", "0", "0", "0"}},
        {"Fano, all", Codeart::Fano, &kFano, 3, kVier, {"1", "01", "001", "000"}},
        // Positions beyond the list take no part.
        {"Fano, two positions only", Codeart::Fano, &kFano, 3, {1, 3}, {"1", "01"}},
        {"no rows", Codeart::Fano, &kFano, 3, {}, {}},
        {"shannon N = 5, several digits at once",
         Codeart::Shannon,
         &kShannon5,
         1,
         {4, 0, 3, 1, 2},
         {"1", "011", "010", "001", "000"}},
        {"shannon N = 6, leftovers told apart",
         Codeart::Shannon,
         &kShannon6,
         2,
         {0, 1, 2, 3, 4, 5},
         {"10", "11", "011", "010", "001", "000"}},
        {"shannon1 N = 5, prefixes only",
         Codeart::Shannon1,
         &kShannon1_5,
         1,
         {0, 1, 2, 3, 4},
         {"11", "10", "01", "00", "00"}},
        {"shannon1 N = 5, all",
         Codeart::Shannon1,
         &kShannon1_5,
         2,
         {0, 1, 2, 3, 4},
         {"11", "10", "01", "001", "000"}},
        {"Lange_Baum N = 4, two levels",
         Codeart::LangerBaum,
         &kLangerBaum4,
         2,
         kVier,
         {"1", "01", "00", "00"}},
        {"Lange_Baum N = 4, all",
         Codeart::LangerBaum,
         &kLangerBaum4,
         4,
         kVier,
         {"1", "01", "001", "0001"}},
    }),
    test::NachName{});

// The record of a whole construction grows with N, not with the digits it gives: the long
// tree of 256 symbols gives 32,896 digits in 256 steps.
TEST(Schritte, RecordOfTheLongTreeIsLinear) {
  Liste l;
  for (int r = 0; r < kZeilen; ++r) {
    l.zeilen.push_back(static_cast<std::int16_t>(r));
    l.wahrsch[static_cast<std::size_t>(r)] = 1.0f / kZeilen;
  }
  const Aufbau a = aufbauen(Codeart::LangerBaum, l);
  EXPECT_EQ(a.protokoll.schritte.size(), 256u);
  std::size_t ziffern = 0;
  for (const std::string& w : replay(a.protokoll, a.protokoll.schritte.size())) {
    ziffern += w.size();
  }
  EXPECT_EQ(ziffern, 32896u);
}

TEST(Befehlsname, NamesTheMenuEntryOfEachCode) {
  EXPECT_EQ(befehlsname(Codeart::Shannon1), "shannon1");
  EXPECT_EQ(befehlsname(Codeart::Shannon), "shannon");
  EXPECT_EQ(befehlsname(Codeart::LangerBaum), "Lange_Baum");
  EXPECT_EQ(befehlsname(Codeart::Fano), "Fano");
  EXPECT_EQ(befehlsname(Codeart::Huffmann), "Huffmann");
  EXPECT_EQ(befehlsname(Codeart::Huffmann3), "Huffmann3");
}

}  // namespace
}  // namespace el
