// The page "Kanal" as data: which input it uses, the diagram's areas, the capacity figures
// and curve, the entry lines for the achieving input, and a message read back with its
// wrong symbols and its loss of step.
#include "kanal/kanalbild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kanal/uebertragungsbild.h"
#include "support/fenster.h"
#include "support/zeilenname.h"
#include "window/eingabeweg.h"

namespace el {
namespace {

TEST(Kanalbild, TheListIsTheInputWhenItHasOneSymbolPerInput) {
  test::Fenster f;
  f.annehmen(test::verteilung({{"a", ".25"}, {"b", "1"}}));
  const kanal::Kanalbild b = kanal::kanalbild(kanal::bsc(0.11), f.s());
  EXPECT_TRUE(b.eingabe.ausListe);
  EXPECT_EQ(b.eingabe.namen, (std::vector<std::string>{"b", "a"}));  // list order
  EXPECT_EQ(b.eingabe.p, (std::vector<double>{0.75, 0.25}));
  EXPECT_EQ(b.eingabeHinweis, "");
  EXPECT_NEAR(b.info.hx, 0.8112781244591328, 1e-12);
}

TEST(Kanalbild, OtherwiseUniformWithANote) {
  test::Fenster f;
  f.annehmen(test::verteilung({{"a", ".25"}, {"b", ".25"}, {"c", "1"}}));
  const kanal::Kanalbild b = kanal::kanalbild(kanal::bsc(0.11), f.s());
  EXPECT_FALSE(b.eingabe.ausListe);
  EXPECT_EQ(b.eingabe.namen, (std::vector<std::string>{"x1", "x2"}));
  EXPECT_EQ(b.eingabeHinweis,
            "Die Liste hat 3 Symbole, der Kanal 2 Eing\u00E4nge: gleichverteilte Eingabe.");
  // Uniform input of BSC: I is the capacity.
  EXPECT_EQ(b.flaechen[3].text, "H(X) = 1.000000 bit");
  EXPECT_EQ(b.flaechen[1].name, "I(X;Y)");
  EXPECT_NEAR(b.flaechen[1].wert, b.kapazitaet.c, 1e-8);
  // Nothing accepted yet: an empty list.
  test::Fenster leer;
  EXPECT_EQ(kanal::kanalbild(kanal::z(0.5), leer.s()).eingabeHinweis,
            "Die Liste hat 0 Symbole, der Kanal 2 Eing\u00E4nge: gleichverteilte Eingabe.");
}

TEST(Kanalbild, CapacityFiguresAndCurve) {
  test::Fenster f;
  const kanal::Kanalbild b = kanal::kanalbild(kanal::symmetrisch(4, 0.1), f.s());
  EXPECT_EQ(b.titel, "symmetrischer Kanal(q = 4, p = 0.1)");
  ASSERT_TRUE(b.geschlossen);
  EXPECT_NEAR(b.kapazitaet.c, *b.geschlossen, 2e-9);
  EXPECT_EQ(b.achse, "p");
  EXPECT_EQ(b.yBis, 2);  // ld 4
  ASSERT_TRUE(b.punkt);
  EXPECT_EQ(b.punkt->parameter, 0.1);
  EXPECT_EQ(b.verteilungText, "p(x) = 0.2500, 0.2500, 0.2500, 0.2500");
  EXPECT_TRUE(b.uebernehmenAn);

  const kanal::Kanalbild bec = kanal::kanalbild(kanal::bec(0.25), f.s());
  EXPECT_EQ(bec.achse, "\u03B5");
  EXPECT_EQ(bec.geschlossenText, "1 \u2212 \u03B5 = 0.7500000 bit");
  EXPECT_EQ(bec.yBis, 1);

  const kanal::Matrixlesung m = kanal::matrixLesen("1\t0\r\n0\t1\r\n");
  const kanal::Kanalbild mb = kanal::kanalbild(*m.kanal, f.s());
  EXPECT_TRUE(mb.kurve.empty());
  EXPECT_FALSE(mb.punkt);
  EXPECT_EQ(mb.geschlossenText, "");
}

// "Als Liste übernehmen": the main window's acceptance takes the lines with the sum exactly
// 1, and a useless input is not listed.
TEST(Kanalbild, AchievingInputBecomesTheList) {
  test::Fenster f;
  const kanal::Kanalbild z = kanal::kanalbild(kanal::z(0.5), f.s());
  eingebenUndAnnehmen(f.fenster, f.view, kanal::kapazitaetsZeilen(z));
  EXPECT_EQ(f.view.text(Ctl::Summe_w), "Summe =  1");
  ASSERT_EQ(f.s().Letzter, 1);
  EXPECT_EQ(f.s().Zeichen[f.s().Reihe[0]][0], "x1");
  EXPECT_NEAR(f.s().Wahrsch[f.s().Reihe[0]][0], 0.6f, 1e-6f);
  EXPECT_NEAR(f.s().Wahrsch[f.s().Reihe[1]][0], 0.4f, 1e-6f);

  const kanal::Matrixlesung m = kanal::matrixLesen("1\t0\r\n0\t1\r\n.5\t.5\r\n");
  test::Fenster g;
  eingebenUndAnnehmen(g.fenster, g.view,
                      kanal::kapazitaetsZeilen(kanal::kanalbild(*m.kanal, g.s())));
  EXPECT_EQ(g.view.text(Ctl::Summe_w), "Summe =  1");
  EXPECT_EQ(g.s().Letzter, 1);  // x3 written with 0, not listed
}

// a "0", b "10", c "11": "abca" is 0 10 11 0.
const nachricht::Wortliste kPraefix{{"a", "b", "c"}, {"0", "10", "11"}, {0.5f, 0.25f, 0.25f}, 2};

struct Lesefall {
  std::string name;
  std::string decodiert;
  std::vector<bool> falsch, ausserTritt;
  std::string zusammenfassung;
};

class Lesung : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Lesung, WrongSymbolsAndLossOfStep) {
  const nachricht::Codiert gesendet = nachricht::codieren(kPraefix, "abca");
  ASSERT_EQ(gesendet.ziffern, "010110");
  const kanal::Lesung l = kanal::lesung(kPraefix, gesendet, GetParam().decodiert);
  std::vector<bool> falsch, ausserTritt;
  for (const kanal::GelesenesSymbol& g : l.gelesen) {
    falsch.push_back(g.falsch);
    ausserTritt.push_back(g.ausserTritt);
  }
  EXPECT_EQ(falsch, GetParam().falsch);
  EXPECT_EQ(ausserTritt, GetParam().ausserTritt);
  EXPECT_EQ(l.zusammenfassung, GetParam().zusammenfassung);
}

INSTANTIATE_TEST_SUITE_P(
    Kanal, Lesung,
    ::testing::Values(
        Lesefall{"no error", "010110", {0, 0, 0, 0}, {0, 0, 0, 0}, "0 von 4 Symbolen falsch"},
        // The first a becomes c (two digits): the next word starts in the middle of b's, and
        // the reading is back in step at c.
        Lesefall{"first bit flipped",
                 "110110",
                 {1, 1, 0, 0},
                 {0, 1, 0, 0},
                 "2 von 4 Symbolen falsch; ab Symbol 2 au\u00DFer Tritt, wieder im Tritt ab "
                 "Symbol 3"},
        // b (10) read as c (11) keeps the boundaries: one wrong symbol, no loss of step.
        Lesefall{"same length", "011110", {0, 1, 0, 0}, {0, 0, 0, 0}, "1 von 4 Symbolen falsch"},
        // The last a read as the start of b or c: it ends inside a word.
        Lesefall{"last bit flipped",
                 "010111",
                 {0, 0, 0},
                 {0, 0, 0},
                 "1 von 4 Symbolen falsch; 1 Ziffer Rest"}),
    test::NachName{});

TEST(Uebertragungsbild, FiguresOfATransmission) {
  const kanal::Uebertragungsbild b =
      kanal::uebertragungsbild(&kPraefix, "abca", kanal::kHamming74, 0.1, 3);
  EXPECT_TRUE(b.uebertragenAn);
  EXPECT_EQ(b.codeName, "Hamming(7,4)");
  EXPECT_EQ(b.fuellText, "2 F\u00FCllbits 0 im letzten Block");
  EXPECT_EQ(b.u.gesendet.size(), 14u);
  EXPECT_EQ(b.coderateText, "Coderate R = 0.5714 > C = 0.5310");
  EXPECT_EQ(b.lesung.symbole, 4u);
  ASSERT_EQ(b.kennzahlen.size(), 5u);
  EXPECT_EQ(b.kennzahlen[2].name, "falsch decodierte Bl\u00F6cke");
  EXPECT_EQ(b.kennzahlen[2].theorie, kanal::hammingBlockfehler(0.1));
}

TEST(Uebertragungsbild, NothingToSendSaysWhy) {
  EXPECT_EQ(kanal::uebertragungsbild(nullptr, "abc", kanal::kOhne, 0.1, 1).hinweis,
            "Kein Code: erst eine Codierung w\u00E4hlen.");
  const nachricht::Wortliste ternaer{{"a", "b", "c"}, {"0", "1", "2"}, {.4f, .3f, .3f}, 3};
  const kanal::Uebertragungsbild t =
      kanal::uebertragungsbild(&ternaer, "abc", kanal::kOhne, 0.1, 1);
  EXPECT_FALSE(t.uebertragenAn);
  EXPECT_EQ(t.hinweis, "Der Code ist tern\u00E4r; der Kanal \u00FCbertr\u00E4gt Bits.");
  EXPECT_FALSE(kanal::uebertragungsbild(&kPraefix, "", kanal::kOhne, 0.1, 1).uebertragenAn);
}

}  // namespace
}  // namespace el
