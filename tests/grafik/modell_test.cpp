// The picture model: number texts, the figures taken from the report, the fit of mode 4,
// and the part-way forests of the replay.
#include "grafik/modell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "coding/codierung.h"
#include "grafik/wald.h"
#include "measures/beenden.h"
#include "measures/bericht.h"
#include "measures/formeln.h"
#include "measures/verteilung.h"
#include "text/zahltext.h"
#include "window/headless_view.h"

namespace el::grafik {
namespace {

struct Text {
  const char* name;
  double x;
  const char* text;
};

class ZahlText : public testing::TestWithParam<Text> {};

TEST_P(ZahlText, FourSignificantDigitsTrailingZerosKept) {
  EXPECT_EQ(zahlText(GetParam().x), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Werte, ZahlText,
    testing::Values(Text{"trailing_zero", 0.121, "0.1210"}, Text{"four_digits", 0.14861, "0.1486"},
                    Text{"one", 1.0, "1.000"}, Text{"zero", 0.0, "0"},
                    Text{"small", 0.00390625, "0.003906"}, Text{"below_1e_4", 1.5e-7, "1.500E-07"},
                    Text{"negative", -0.009922, "-0.009922"}, Text{"large", 1234.5, "1234"},
                    Text{"huge", 1.220709e15, "1.221E+15"},
                    Text{"rounds_up_a_decade", 0.99996, "1.000"},
                    Text{"infinite", HUGE_VAL, "unendlich"}),
    [](const testing::TestParamInfo<Text>& i) { return i.param.name; });

TEST(BerichtText, KeepsTheReportsDigits) {
  EXPECT_EQ(berichtText(" .5"), "0.5");
  EXPECT_EQ(berichtText("-.25"), "-0.25");
  EXPECT_EQ(berichtText(" 1.22070911565532E+15"), "1.22070911565532E+15");
  EXPECT_EQ(berichtText(" 2.990078"), "2.990078");
  EXPECT_EQ(berichtText(" unendlich"), "unendlich");
}

// A session with a list and, once a command ran, the record of its code.
struct Lauf {
  Sitzung s;
  HeadlessView v;
  std::optional<Schrittprotokoll> code;
  void huffmann() {
    Schrittprotokoll p;
    Huffmann_Click(s, v, p);
    code = std::move(p);
  }
};

TEST(GrafikModell, NoCodeWithoutARecord) {
  Lauf l;
  test::gleich(l.s, 4, 0.25f);
  const GrafikModell m = grafikModell(l.s, l.code);
  EXPECT_FALSE(m.code);
  EXPECT_FALSE(m.verteilung.anpassung);
  ASSERT_EQ(m.verteilung.balken.size(), 4u);
  EXPECT_EQ(m.verteilung.balken[0].term, 0.5f);
  EXPECT_EQ(m.verteilung.maxTermText, "0.5307378");
}

// Regression: the picture's entropy was summed anew in double and differed from the
// report's in the last digit (2.990079 against 2.990078).
TEST(GrafikModell, EntropyAndLengthAreTheReportsValues) {
  Lauf l;
  test::gleich(l.s, 8, 0.125f);
  l.s.SummeH = 2.990078f;
  l.huffmann();
  const GrafikModell m = grafikModell(l.s, l.code);
  ASSERT_TRUE(m.code);
  EXPECT_EQ(m.code->kennzahlen.entropieText, "2.990078");
  EXPECT_EQ(m.code->kennzahlen.entropie, 2.990078);
  EXPECT_EQ(m.code->kennzahlen.laengeText, "3");
  EXPECT_EQ(m.code->kennzahlen.redundanzText, "0.009922");
  EXPECT_EQ(m.code->kennzahlen.effizienzText, "0.9967");
  EXPECT_EQ(m.code->kennzahlen.kraftText, "1.000");
  // The window repaints only when the model differs.
  EXPECT_TRUE(m == grafikModell(l.s, l.code));
  l.s.SummeH = 2.990079f;
  EXPECT_FALSE(m == grafikModell(l.s, l.code));
}

TEST(GrafikModell, FitOfModeFourWithLabelledDecades) {
  Lauf l;
  test::belegen(l.s, {{"A", .44f}, {"B", .22f}, {"C", .15f}, {"D", .11f}, {"E", .08f}});
  l.s.Modus = 4;
  l.s.TempKonst = 0.4490597;
  l.s.TempExp = -1.0365;
  l.s.TempKorr = 0.9963401f;
  GrafikModell m = grafikModell(l.s, l.code);
  ASSERT_TRUE(m.verteilung.anpassung);
  const Anpassung& a = *m.verteilung.anpassung;
  EXPECT_EQ(a.punkte.size(), 5u);
  EXPECT_EQ(a.r2Text, "0.9963401");
  EXPECT_EQ(a.x.dekaden, (std::vector<double>{1, 10}));
  EXPECT_EQ(a.y.dekaden, (std::vector<double>{0.01, 0.1, 1}));
  EXPECT_FALSE(a.linie.empty());

  // A flat fit: the report prints " unendlich", the model has no temperature.
  l.s.TempExp = 0;
  m = grafikModell(l.s, l.code);
  EXPECT_FALSE(m.verteilung.anpassung->temperatur);
  EXPECT_EQ(m.verteilung.anpassung->temperaturText, "unendlich");

  // A temperature beyond seven digits keeps the report's fifteen.
  l.s.TempExp = -1 / 1.22070911565532e15;
  m = grafikModell(l.s, l.code);
  EXPECT_EQ(m.verteilung.anpassung->temperaturText, "1.22070911565532E+15");
}

TEST(GrafikModell, EmptyListHasNoBarsAndFitAxesStillLabelled) {
  Lauf l;
  l.s.Letzter = -1;
  l.s.Modus = 4;
  const GrafikModell m = grafikModell(l.s, l.code);
  EXPECT_TRUE(m.verteilung.balken.empty());
  ASSERT_TRUE(m.verteilung.anpassung);
  EXPECT_GE(m.verteilung.anpassung->y.dekaden.size(), 2u);
}

// Regression: Huffman on ties had no replay, since the command reorders the list.
TEST(Wald, HuffmanOnTiesGrowsFromOneTreePerSymbolToOne) {
  Lauf l;
  test::gleich(l.s, 4, 0.25f);
  l.huffmann();
  const GrafikModell m = grafikModell(l.s, l.code);
  ASSERT_TRUE(m.code);
  ASSERT_EQ(m.code->schritte.size(), 3u);
  for (std::size_t k = 0; k <= 3; ++k) {
    const Wald w = wald(*m.code, k);
    EXPECT_EQ(w.baeume.size(), 4 - k) << k;
    EXPECT_EQ(w.teil, k < 3) << k;
  }
  EXPECT_EQ(satz(*m.code, 1), "0.2500 (0) und 0.2500 (1) werden zu 0.5000 zusammengelegt.");
  EXPECT_EQ(satz(*m.code, 0), "Start: 4 Zeichen, jedes ein Baum für sich.");
}

TEST(Wald, FanoGrowsFromTheRoot) {
  Lauf l;
  test::belegen(l.s, {{"A", .4f}, {"B", .3f}, {"C", .2f}, {"D", .1f}});
  Schrittprotokoll p;
  Fano_Click(l.s, l.v, p);
  l.code = std::move(p);
  const GrafikModell m = grafikModell(l.s, l.code);
  ASSERT_EQ(m.code->schritte.size(), 3u);
  EXPECT_TRUE(wald(*m.code, 0).baeume.empty());
  const Wald eins = wald(*m.code, 1);
  ASSERT_EQ(eins.baeume.size(), 1u);
  EXPECT_EQ(eins.baeume[0].tiefe, 1);
  EXPECT_EQ(wald(*m.code, 3).baeume[0].breite, 4);
  EXPECT_EQ(satz(*m.code, 1), "Plätze 1 bis 4 geteilt (Ziel 0.5000): 1 oben (1), 3 unten (0).");
}

TEST(GrafikModell, WideTreesAreDrawnLeftToRight) {
  for (const int n : {8, 16, 17, 256}) {
    Lauf l;
    test::gleich(l.s, n, 1.0f / static_cast<float>(n));
    l.huffmann();
    EXPECT_EQ(grafikModell(l.s, l.code).code->quer, n >= kQuerAbBlaettern) << n;
  }
}

}  // namespace
}  // namespace el::grafik
