// The page "Kanal" of the lab session, headless: the channel it shares with the driver,
// refusals that keep the channel, "Als Liste übernehmen" through the entry way, and the
// message sent through BSC(p) and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "grafik/grafik_sitzung.h"
#include "support/fenster.h"
#include "support/zeilenname.h"

namespace el::test {
namespace {

struct Labor : Fenster {
  grafik::GrafikSitzung labor{fenster.sitzung(), fenster.code(),
                              [this] { return view.isShown(Ctl::Grafik); }};
  int eingaben = 0;
  Labor() {
    labor.eingabewegSetzen([this](const std::string& zeilen) {
      ++eingaben;
      annehmen(zeilen);
    });
  }
  explicit Labor(const std::string& liste) : Labor() {
    annehmen(liste);
    click(Ctl::Label4);
  }
  const grafik::Kanalseite& k() {
    EXPECT_FALSE(labor.seite(grafik::Seite::Kanal));
    return labor.modell().kanal;
  }
};

const std::string kZwei = verteilung({{"a", ".5"}, {"b", "1"}});

TEST(Kanalseite, NoChannelYetSaysSoAndHasNoPicture) {
  Labor l(kZwei);
  EXPECT_FALSE(l.k().bild);
  EXPECT_NE(l.k().hinweis, "");
  EXPECT_FALSE(l.k().uebernehmen);
  EXPECT_FALSE(l.labor.modell().bild);
  EXPECT_EQ(l.labor.bildKopieren(), "page Kanal has no channel yet");
}

TEST(Kanalseite, PresetShowsCapacityClosedFormAndCurvePoint) {
  Labor l(kZwei);
  ASSERT_FALSE(l.labor.kanalVorgabe(kanal::Art::Bsc, 2, 0.11));
  const grafik::Kanalseite& k = l.k();
  ASSERT_TRUE(k.bild);
  EXPECT_NEAR(k.bild->kapazitaet.c, 0.50008, 5e-6);
  EXPECT_NE(k.bild->geschlossenText, "");
  EXPECT_EQ(k.bild->kurve.size(), 101u);
  ASSERT_TRUE(k.bild->punkt);
  EXPECT_EQ(k.bild->punkt->parameter, 0.11);
  // The list (.5, .5) has two symbols: it is the input, and it achieves C on BSC.
  EXPECT_TRUE(k.bild->eingabe.ausListe);
  EXPECT_NEAR(k.bild->info.i, k.bild->kapazitaet.c, 1e-8);
  EXPECT_TRUE(k.uebernehmen);
  EXPECT_EQ(l.labor.modell().bild, grafik::Seite::Kanal);
  EXPECT_EQ(l.labor.kanal()->art, kanal::Art::Bsc);
}

// A figure of the page is computed only when the page is in front or all pages are asked.
TEST(Kanalseite, FiguresOnlyWhenLookedAt) {
  Labor l(kZwei);
  ASSERT_FALSE(l.labor.kanalVorgabe(kanal::Art::Bec, 2, 0.25));
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Verteilung));
  EXPECT_FALSE(l.labor.modell().kanal.berechnet);
  EXPECT_TRUE(l.labor.alleSeiten().kanal.berechnet);
  EXPECT_NEAR(l.labor.alleSeiten().kanal.bild->kapazitaet.c, 0.75, 1e-9);
}

// The capacity-achieving input of Z(0.5), (0.6, 0.4), becomes the list through the entry
// way, named by the list's symbols (it has as many as the channel has inputs), or x1 … xM
// when the list does not fit; the list is then the channel's input and carries
// I(X;Y) = C = ld(5/4).
TEST(Kanalseite, AchievingInputEnteredAsTheList) {
  Labor l(kZwei);
  ASSERT_FALSE(l.labor.kanalVorgabe(kanal::Art::Z, 2, 0.5));
  ASSERT_FALSE(l.labor.kanalUebernehmen());
  EXPECT_EQ(l.eingaben, 1);
  ASSERT_EQ(l.s().Letzter, 1);
  for (int r = 0; r <= 1; ++r) {
    EXPECT_NEAR(l.s().Wahrsch[r][0], l.s().Zeichen[r][0] == "a" ? 0.6 : 0.4, 1e-6)
        << l.s().Zeichen[r][0];
  }
  const grafik::Kanalseite& k = l.k();
  EXPECT_TRUE(k.bild->eingabe.ausListe);
  EXPECT_NEAR(k.bild->info.i, std::log2(1.25), 1e-6);
}

TEST(Kanalseite, BadMatrixIsListedRowByRowAndKeepsTheChannel) {
  Labor l(kZwei);
  ASSERT_FALSE(l.labor.kanalVorgabe(kanal::Art::Bsc, 2, 0.1));
  const std::optional<kanal::Kanalbild> vorher = l.k().bild;
  EXPECT_TRUE(l.labor.kanalMatrix("0.5\t0.4\r\n0.3\tx\r\n1\t0\r\n"));
  EXPECT_EQ(l.k().bild, vorher);
  ASSERT_EQ(l.k().matrixFehler.size(), 2u);
  EXPECT_EQ(l.k().matrixFehler[0].rfind("Zeile 1: Summe", 0), 0u) << l.k().matrixFehler[0];
  EXPECT_EQ(l.k().matrixFehler[1].rfind("Zeile 2: Eintrag 2", 0), 0u) << l.k().matrixFehler[1];
  // The text stays for correcting; a good matrix clears the messages.
  EXPECT_EQ(l.k().matrixText, "0.5\t0.4\r\n0.3\tx\r\n1\t0\r\n");
  ASSERT_FALSE(l.labor.kanalMatrix("0.5\t0.5\r\n0.3\t0.7\r\n1\t0\r\n"));
  EXPECT_TRUE(l.k().matrixFehler.empty());
  EXPECT_EQ(l.k().bild->titel, "Matrix 3 \u00D7 2");
  EXPECT_TRUE(l.k().bild->kurve.empty());
}

// The example the page starts with is a matrix the check takes.
TEST(Kanalseite, StartingExampleIsAGoodMatrix) {
  Labor l(kZwei);
  EXPECT_FALSE(l.labor.kanalMatrix(l.k().matrixText));
}

struct Ablehnungsfall {
  const char* name;
  std::function<grafik::Ablehnung(grafik::GrafikSitzung&)> befehl;
  std::string meldung;
};

class KanalAbgelehnt : public testing::TestWithParam<Ablehnungsfall> {};

// A refused choice says why and leaves the channel and the transmission as they were.
TEST_P(KanalAbgelehnt, SaysWhyAndKeepsTheChannel) {
  Labor l(kZwei);
  ASSERT_FALSE(l.labor.kanalVorgabe(kanal::Art::Bsc, 2, 0.2));
  const grafik::Kanalseite vorher = l.k();
  EXPECT_EQ(GetParam().befehl(l.labor), GetParam().meldung);
  EXPECT_EQ(l.k().kanal, vorher.kanal);
  EXPECT_EQ(l.k().bild, vorher.bild);
  EXPECT_EQ(l.k().code, vorher.code);
  EXPECT_EQ(l.k().saat, vorher.saat);
  EXPECT_EQ(l.eingaben, 0);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Kanalseite, KanalAbgelehnt,
    testing::Values(
        Ablehnungsfall{"p below 0",
                       [](auto& g) { return g.kanalVorgabe(kanal::Art::Bsc, 2, -0.1); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"p above 1", [](auto& g) { return g.kanalVorgabe(kanal::Art::Z, 2, 1.5); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"p NaN", [](auto& g) { return g.kanalVorgabe(kanal::Art::Bec, 2, kNaN); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"q 1",
                       [](auto& g) { return g.kanalVorgabe(kanal::Art::Symmetrisch, 1, 0.1); },
                       "Q is no whole number from 2 to 16"},
        Ablehnungsfall{"q 17",
                       [](auto& g) { return g.kanalVorgabe(kanal::Art::Symmetrisch, 17, 0.1); },
                       "Q is no whole number from 2 to 16"},
        Ablehnungsfall{"matrix as preset",
                       [](auto& g) { return g.kanalVorgabe(kanal::Art::Matrix, 2, 0.1); },
                       "a matrix is typed, not a preset"},
        Ablehnungsfall{"17 columns",
                       [](auto& g) {
                         std::string zeile = "1";
                         for (int i = 0; i < 16; ++i) zeile += "\t0";
                         return g.kanalMatrix(zeile);
                       },
                       "Zeile 1: 17 Spalten, h\u00F6chstens 16 Ausg\u00E4nge."},
        Ablehnungsfall{"negative entry", [](auto& g) { return g.kanalMatrix("1.5\t-0.5"); },
                       "Zeile 1: Eintrag 1 = 1.5 liegt nicht zwischen 0 und 1."},
        Ablehnungsfall{"send p above 1", [](auto& g) { return g.sendung(kanal::kOhne, 1.01, 1); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"repetition 4",
                       [](auto& g) { return g.sendung(kanal::wiederholung(4), 0.1, 1); },
                       "N is no odd length from 3 to 9"},
        Ablehnungsfall{"repetition 11",
                       [](auto& g) { return g.sendung(kanal::wiederholung(11), 0.1, 1); },
                       "N is no odd length from 3 to 9"}),
    NachName{});

// "Als Liste übernehmen" enters a list: before "Beenden" the menu Grafik is hidden.
TEST(Kanalseite, InputsNamedX1UpWhenTheListDoesNotFit) {
  Labor l(verteilung({{"a", ".2"}, {"b", ".3"}, {"c", "1"}}));
  ASSERT_FALSE(l.labor.kanalVorgabe(kanal::Art::Bec, 2, 0.1));
  ASSERT_FALSE(l.labor.kanalUebernehmen());
  ASSERT_EQ(l.s().Letzter, 1);
  EXPECT_EQ(l.s().Zeichen[0][0].substr(0, 1), "x");
  EXPECT_EQ(l.s().Zeichen[1][0].substr(0, 1), "x");
}

TEST(Kanalseite, TakingOverNeedsTheMenuGrafik) {
  Labor l;
  ASSERT_FALSE(l.labor.kanalVorgabe(kanal::Art::Bsc, 2, 0.1));
  EXPECT_EQ(l.labor.kanalUebernehmen(), "menu Grafik is hidden");
  EXPECT_EQ(l.eingaben, 0);
}

// A Huffman code of (a .5, b .25, c .25): "abcabc" is 10 digits, Hamming(7,4) sends 3 blocks
// with 2 fill bits. Without noise every symbol arrives; with noise the wrong ones are marked,
// and the same seed gives the same page.
TEST(Kanalseite, MessageSentAndReadBack) {
  Labor l(verteilung({{"a", ".5"}, {"b", ".25"}, {"c", "1"}}));
  l.click(Ctl::Huffmann);
  ASSERT_FALSE(l.labor.nachricht().nachricht("abcabc"));
  ASSERT_FALSE(l.labor.sendung(kanal::kHamming74, 0, 1));
  {
    const kanal::Uebertragungsbild& u = *l.k().sendung;
    EXPECT_EQ(u.u.gesendet.size(), 21u);
    EXPECT_EQ(u.u.fuellbits, 2u);
    EXPECT_NE(u.fuellText, "");
    ASSERT_EQ(u.lesung.gelesen.size(), 6u);
    for (const kanal::GelesenesSymbol& g : u.lesung.gelesen) EXPECT_FALSE(g.falsch) << g.text;
  }
  ASSERT_FALSE(l.labor.sendung(kanal::kOhne, 0.3, 5));
  const kanal::Uebertragungsbild u = *l.k().sendung;
  EXPECT_GT(u.u.kippungen, 0u);
  std::size_t falsch = 0;
  for (const kanal::GelesenesSymbol& g : u.lesung.gelesen) falsch += g.falsch;
  EXPECT_EQ(falsch > 0, u.lesung.symbolfehler > 0);
  ASSERT_FALSE(l.labor.sendung(kanal::kOhne, 0.3, 5));
  EXPECT_EQ(*l.k().sendung, u);
}

TEST(Kanalseite, NoCodeNoTransmission) {
  Labor l(kZwei);
  EXPECT_NE(l.k().sendung->hinweis, "");
  EXPECT_TRUE(l.k().sendung->u.gesendet.empty());
}

}  // namespace
}  // namespace el::test
