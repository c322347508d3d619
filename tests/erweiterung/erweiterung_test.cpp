// The k-th extension written through the exact-sum writer and accepted, and the figures of
// the coding theorem on sources whose values are known in closed form.
#include "erweiterung/erweiterung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "coding/codierung.h"
#include "erweiterung/kennlinie.h"
#include "input/annahme.h"
#include "support/fenster.h"
#include "support/zeilenname.h"
#include "vontext/eingabezeilen.h"
#include "window/headless_view.h"

namespace el::erweiterung {
namespace {

struct GroesstesK {
  int n;
  int k;
};

class Hoechstes : public testing::TestWithParam<GroesstesK> {};

TEST_P(Hoechstes, K) {
  EXPECT_EQ(hoechstesK(GetParam().n), GetParam().k);
}

INSTANTIATE_TEST_SUITE_P(Erweiterung, Hoechstes,
                         testing::Values(GroesstesK{0, 1}, GroesstesK{1, 1}, GroesstesK{2, 8},
                                         GroesstesK{3, 5}, GroesstesK{4, 4}, GroesstesK{5, 3},
                                         GroesstesK{6, 3}, GroesstesK{7, 2}, GroesstesK{16, 2},
                                         GroesstesK{17, 1}, GroesstesK{256, 1}),
                         [](const testing::TestParamInfo<GroesstesK>& i) {
                           return "N" + std::to_string(i.param.n);
                         });

// A window whose list was accepted from these weights (written by the exact-sum writer).
struct Quelle {
  test::Fenster f;
  explicit Quelle(const std::vector<vontext::Posten>& posten) {
    f.annehmen(vontext::eingabezeilen(posten));
  }
};

TEST(Erweiterung, TuplesInLexicographicOrderWithProducts) {
  Quelle q({{"a", 3}, {"b", 1}});
  const std::vector<vontext::Posten> t = tupel(q.f.s(), 2);
  ASSERT_EQ(t.size(), 4u);
  const std::vector<std::pair<std::string, double>> erwartet{
      {"aa", .5625}, {"ab", .1875}, {"ba", .1875}, {"bb", .0625}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t[i].symbol, erwartet[i].first);
    EXPECT_DOUBLE_EQ(t[i].gewicht, erwartet[i].second);
  }
}

constexpr std::uint64_t kOhneGrenze = UINT64_MAX;

// The entry lines of the k-th extension, with no bound on their size.
std::string zeilen(const Sitzung& s, int k) {
  const std::optional<std::string> z = erweiterungsZeilen(s, k, kOhneGrenze);
  return z ? *z : std::string("(refused)");
}

// Accepts the k-th extension of the window's list in a fresh state and checks the sum, the
// number of tuples and every probability against its product; the list computed from the
// numbers alone is the one the acceptance made of the lines.
void pruefeErweiterung(const Sitzung& s, int k) {
  const std::vector<vontext::Posten> t = tupel(s, k);
  std::map<std::string, double> produkt;
  for (const vontext::Posten& p : t) produkt[p.symbol] = p.gewicht;
  Sitzung e;
  const std::string text = zeilen(s, k);
  const Annahme a = annehmen(e, text);
  EXPECT_EQ(a.summe, "Summe =  1");
  EXPECT_EQ(static_cast<std::size_t>(e.Letzter + 1), t.size());
  for (int i = 0; i <= e.Letzter; ++i) {
    const int r = e.Reihe[static_cast<std::size_t>(i)];
    EXPECT_NEAR(static_cast<double>(e.Wahrsch[r][0]), produkt.at(e.Zeichen[r][0]), 1e-6);
  }
  const Liste l = erweiterungsListe(s, k);
  ASSERT_EQ(l.zeilen.size(), static_cast<std::size_t>(e.Letzter + 1));
  for (std::size_t i = 0; i < l.zeilen.size(); ++i) {
    ASSERT_EQ(l.zeilen[i], e.Reihe[i]) << i;
    EXPECT_EQ(l.wahrsch[static_cast<std::size_t>(l.zeilen[i])], e.Wahrsch[e.Reihe[i]][0]) << i;
  }
  EXPECT_EQ(zeilenGroesse(s, k), text.size());
}

std::vector<vontext::Posten> zufall(std::mt19937& g, int n) {
  std::vector<vontext::Posten> p;
  for (int i = 0; i < n; ++i) {
    p.push_back({std::string(1, static_cast<char>('a' + i)), 1.0 + g() % 100000});
  }
  return p;
}

TEST(Erweiterung, TwoSymbolListsUpToK8Accepted) {
  std::mt19937 g(3);
  for (int runde = 0; runde < 40; ++runde) {
    Quelle q(zufall(g, 2));
    for (int k = 2; k <= 8; ++k) {
      SCOPED_TRACE(std::to_string(runde) + " k=" + std::to_string(k));
      pruefeErweiterung(q.f.s(), k);
    }
  }
}

TEST(Erweiterung, SixteenSymbolListsK2Accepted) {
  std::mt19937 g(4);
  for (int runde = 0; runde < 40; ++runde) {
    SCOPED_TRACE(runde);
    Quelle q(zufall(g, 16));
    pruefeErweiterung(q.f.s(), 2);
  }
}

// Sharp (.9, .1) at k = 8 holds products down to 1E-08.
TEST(Erweiterung, SkewedSourceK8Accepted) {
  Quelle q({{"x", 9}, {"y", 1}});
  pruefeErweiterung(q.f.s(), 8);
}

constexpr std::size_t kHuffmann = 4, kHuffmann3 = 5;

TEST(Kennlinie, HalfAndHalfIsOneBitForEveryK) {
  Quelle q({{"a", 1}, {"b", 1}});
  const Kennlinie kl = kennlinie(q.f.s());
  EXPECT_DOUBLE_EQ(kl.entropie, 1.0);
  ASSERT_EQ(kl.stufen.size(), 8u);
  for (const Stufe& s : kl.stufen) {
    EXPECT_EQ(s.proSymbol[kHuffmann], 1.0) << "k = " << s.k;
  }
}

// (.9, .1): the binary Huffman code per source symbol against the least mean length (a
// textbook Huffman code on the exact products), within [H, H + 1/k). It falls up to k = 6
// and rises again at k = 7 and 8: L_k / k of the best code need not fall with every k.
TEST(Kennlinie, NineToOneWithinTheBoundsOfTheCodingTheorem) {
  Quelle q({{"a", 9}, {"b", 1}});
  const Kennlinie kl = kennlinie(q.f.s());
  EXPECT_NEAR(kl.entropie, 0.4689956, 5e-8);
  const double huffman[] = {1.0,      0.645,     0.5326667, 0.49255,
                            0.480194, 0.4701568, 0.4743416, 0.4757994};
  ASSERT_EQ(kl.stufen.size(), 8u);
  for (const Stufe& s : kl.stufen) {
    const double l = s.proSymbol[kHuffmann];
    EXPECT_NEAR(l, huffman[s.k - 1], 1e-6) << "k = " << s.k;
    EXPECT_GE(l, kl.entropie) << "k = " << s.k;
    EXPECT_LT(l, kl.entropie + 1.0 / s.k) << "k = " << s.k;
  }
}

// Three equally likely symbols and the ternary code: ld 3 bits per symbol for every k. The
// ternary command weighs each digit with ld 3 in single precision, and 1/3^k has no
// single-precision value: the accepted probabilities add up to exactly 1 in the
// acceptance's running sum, their exact sum differs by a few 1E-07.
TEST(Kennlinie, ThreeEqualSymbolsTernaryIsLd3) {
  Quelle q({{"a", 1}, {"b", 1}, {"c", 1}});
  const Kennlinie kl = kennlinie(q.f.s());
  ASSERT_EQ(kl.stufen.size(), 5u);
  for (const Stufe& s : kl.stufen) {
    EXPECT_NEAR(s.proSymbol[kHuffmann3], std::log2(3.0), 1e-6) << "k = " << s.k;
  }
}

TEST(Kennlinie, TheUsersSessionIsUntouched) {
  Quelle q({{"a", 5}, {"b", 3}, {"c", 2}});
  q.f.click(Ctl::Label4);
  q.f.click(Ctl::Fano);
  const Sitzung vorher = q.f.s();
  const std::string anzeige = q.f.view.text(Ctl::Anzeige);
  const Kennlinie kl = kennlinie(q.f.s());
  EXPECT_EQ(kl.stufen.size(), 5u);
  const Sitzung& nachher = q.f.s();
  EXPECT_EQ(nachher.Zeichen, vorher.Zeichen);
  EXPECT_EQ(nachher.Wahrsch, vorher.Wahrsch);
  EXPECT_EQ(nachher.Reihe, vorher.Reihe);
  EXPECT_EQ(nachher.Letzter, vorher.Letzter);
  EXPECT_EQ(nachher.Modus, vorher.Modus);
  EXPECT_EQ(nachher.CodeAufwand, vorher.CodeAufwand);
  EXPECT_EQ(q.f.view.text(Ctl::Anzeige), anzeige);
}

// The figures from the numbers alone are, to the last bit, those of the six commands run
// on the accepted entry lines in a copy of the state, as a user would get them.
struct Vergleich {
  const char* name;
  std::vector<vontext::Posten> posten;
};
void PrintTo(const Vergleich& v, std::ostream* os) {
  *os << v.name;
}

class KennlinieWieBefehle : public testing::TestWithParam<Vergleich> {};

TEST_P(KennlinieWieBefehle, EveryFigureToTheBit) {
  Quelle q(GetParam().posten);
  const Sitzung& s = q.f.s();
  const Kennlinie kl = kennlinie(s);
  using Befehl = void (*)(Sitzung&, View&);
  const Befehl befehle[] = {shannon1_Click, shannon_Click,  Lange_Baum_Click,
                            Fano_Click,     Huffmann_Click, Huffmann3_Click};
  HeadlessView ansicht;
  ASSERT_EQ(kl.stufen.size(), static_cast<std::size_t>(hoechstesK(s.Letzter + 1)));
  for (const Stufe& st : kl.stufen) {
    Sitzung basis = s;
    if (st.k > 1) annehmen(basis, zeilen(s, st.k));
    for (std::size_t c = 0; c < kCodes.size(); ++c) {
      Sitzung lauf = basis;
      befehle[c](lauf, ansicht);
      EXPECT_EQ(st.proSymbol[c], lauf.CodeAufwand / st.k)
          << "k = " << st.k << ", " << kCodes[c].name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kennlinie, KennlinieWieBefehle,
    testing::ValuesIn(std::vector<Vergleich>{
        {"half and half", {{"a", 1}, {"b", 1}}},
        {"nine to one", {{"a", 9}, {"b", 1}}},
        {"three to one", {{"a", 3}, {"b", 1}}},
        {"three equal", {{"a", 1}, {"b", 1}, {"c", 1}}},
        {"five three two", {{"a", 5}, {"b", 3}, {"c", 2}}},
        {"four with ties", {{"a", 2}, {"b", 1}, {"c", 1}, {"d", 1}}},
        {"seven", {{"a", 7}, {"b", 6}, {"c", 5}, {"d", 4}, {"e", 3}, {"f", 2}, {"g", 1}}},
        {"sixteen random",
         [] {
           std::mt19937 g(5);
           return zufall(g, 16);
         }()},
        {"seventeen, k = 1 only",
         [] {
           std::mt19937 g(6);
           return zufall(g, 17);
         }()},
        {"a billionth", {{"a", 1e9}, {"b", 1}}},
    }),
    test::NachName{});

// The size of the entry lines is known before they are built, also where symbol texts
// hold marks that a line writes otherwise (TAB, and a CR at the end of one symbol
// meeting an LF at the start of the next, which becomes one mark).
struct Groesse {
  const char* name;
  std::vector<vontext::Posten> posten;
  int k;
};
void PrintTo(const Groesse& g, std::ostream* os) {
  *os << g.name;
}

class Zeilengroesse : public testing::TestWithParam<Groesse> {};

TEST_P(Zeilengroesse, IsTheLengthOfTheLines) {
  Sitzung s;
  for (std::size_t i = 0; i < GetParam().posten.size(); ++i) {
    s.Zeichen[i][0] = GetParam().posten[i].symbol;
    s.Wahrsch[i][0] = static_cast<float>(GetParam().posten[i].gewicht);
    s.Reihe[i] = static_cast<std::int16_t>(i);
  }
  s.Letzter = static_cast<std::int16_t>(GetParam().posten.size() - 1);
  EXPECT_EQ(zeilenGroesse(s, GetParam().k), zeilen(s, GetParam().k).size());
}

INSTANTIATE_TEST_SUITE_P(Erweiterung, Zeilengroesse,
                         testing::ValuesIn(std::vector<Groesse>{
                             {"plain k = 3", {{"a", .75}, {"b", .25}}, 3},
                             {"CR then LF joins", {{"x\r", .5}, {"\ny", .5}}, 2},
                             {"CR, empty, LF joins", {{"x\r", .4}, {"", .3}, {"\ny", .3}}, 3},
                             {"CR LF inside one symbol", {{"\r\n", .5}, {"\n", .5}}, 3},
                             {"TAB", {{"\t", .5}, {"b", .5}}, 2},
                             {"a zero product", {{"a", .5}, {"b", 0}, {"c", .5}}, 2},
                             {"UTF-8", {{"ä", .6}, {"€", .4}}, 4},
                         }),
                         test::NachName{});

// Two symbols of 100,000 characters: the 8th extension would write 256 lines of 800,000
// characters. It is refused by its size before any text is built.
TEST(Erweiterung, LinesBeyondTheBoundAreRefused) {
  Sitzung s;
  s.Zeichen[0][0] = std::string(100000, 'a');
  s.Zeichen[1][0] = std::string(100000, 'b');
  s.Wahrsch[0][0] = .5f;
  s.Wahrsch[1][0] = .5f;
  s.Reihe[1] = 1;
  s.Letzter = 1;
  const std::uint64_t groesse = zeilenGroesse(s, 8);
  // 255 lines with the value 0.00390625, the last one with the rest value 1.
  EXPECT_EQ(groesse, 256u * (800000u + 1 + 2) + 255u * std::string("0.00390625").size() + 1);
  EXPECT_FALSE(erweiterungsZeilen(s, 8, std::uint64_t{64} << 20));
  EXPECT_FALSE(erweiterungsZeilen(s, 2, zeilenGroesse(s, 2) - 1));
  const std::optional<std::string> zwei = erweiterungsZeilen(s, 2, zeilenGroesse(s, 2));
  ASSERT_TRUE(zwei);
  EXPECT_EQ(zwei->size(), zeilenGroesse(s, 2));
}

// The figures are computed once per list: asking again for the same list, or after a
// change of symbol texts only, reads the cache; another probability or another order of
// the list computes them anew.
TEST(Kennlinienspeicher, ComputesOncePerList) {
  Quelle q({{"a", 3}, {"b", 1}});
  Sitzung s = q.f.s();
  Kennlinienspeicher speicher;
  const Kennlinie erste = speicher.kennlinie(s);
  EXPECT_EQ(erste, kennlinie(s));
  speicher.kennlinie(s);
  EXPECT_EQ(speicher.berechnungen(), 1);
  s.Zeichen[s.Reihe[0]][0] = "anders";
  speicher.kennlinie(s);
  EXPECT_EQ(speicher.berechnungen(), 1);
  s.Wahrsch[s.Reihe[0]][0] = std::nextafter(s.Wahrsch[s.Reihe[0]][0], 0.0f);
  EXPECT_EQ(speicher.kennlinie(s), kennlinie(s));
  EXPECT_EQ(speicher.berechnungen(), 2);
  std::swap(s.Reihe[0], s.Reihe[1]);
  speicher.kennlinie(s);
  EXPECT_EQ(speicher.berechnungen(), 3);
  s.Letzter = 0;
  EXPECT_EQ(speicher.kennlinie(s).stufen.size(), 1u);
  EXPECT_EQ(speicher.berechnungen(), 4);
}

TEST(Kennlinie, NothingListedGivesNoFigures) {
  Sitzung s;
  s.Letzter = -1;
  EXPECT_TRUE(kennlinie(s).stufen.empty());
}

}  // namespace
}  // namespace el::erweiterung
