// The page "Kanal" of the lab, headless: the channel it shares with the driver, refusals
// that keep the channel, "Als Liste übernehmen" through the entry way, the message sent
// through the channel and read back, and the page model the window paints as it is.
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

// A main window with its lab; the lab's entries counted, then run as the user's.
class KanalLabor : public ::testing::Test {
 protected:
  KanalLabor() {
    labor.eingabewegSetzen([this](const std::string& zeilen) {
      ++eingaben;
      f.annehmen(zeilen);
    });
  }
  // Accepts `liste` and leaves the menu Grafik shown.
  void liste(const std::string& zeilen) {
    f.annehmen(zeilen);
    f.click(Ctl::Label4);
  }
  grafik::KanalLabor& kanal() { return labor.kanal(); }
  const grafik::Kanalseite& k() {
    EXPECT_FALSE(labor.seite(grafik::Seite::Kanal));
    return labor.modell().kanal;
  }

  Fenster f;
  grafik::GrafikSitzung labor{f.fenster.sitzung(), f.fenster.code(),
                              [this] { return f.view.isShown(Ctl::Grafik); }};
  int eingaben = 0;
};

const std::string kZwei = verteilung({{"a", ".5"}, {"b", "1"}});

TEST_F(KanalLabor, NoChannelYetSaysSoAndHasNoPicture) {
  liste(kZwei);
  EXPECT_FALSE(k().bild);
  EXPECT_NE(k().hinweis, "");
  EXPECT_FALSE(k().uebernehmen);
  EXPECT_FALSE(labor.modell().bild);
  EXPECT_EQ(labor.bildKopieren(), "page Kanal has no channel yet");
}

TEST_F(KanalLabor, PresetShowsCapacityClosedFormAndCurvePoint) {
  liste(kZwei);
  ASSERT_FALSE(kanal().vorgabe(kanal::Art::Bsc, 2, 0.11));
  const grafik::Kanalseite& s = k();
  ASSERT_TRUE(s.bild);
  EXPECT_NEAR(s.bild->kapazitaet.c, 0.50008, 5e-6);
  EXPECT_NE(s.bild->geschlossenText, "");
  EXPECT_EQ(s.bild->kurve.size(), 101u);
  ASSERT_TRUE(s.bild->punkt);
  EXPECT_EQ(s.bild->punkt->parameter, 0.11);
  // The list (.5, .5) has two symbols: it is the input, and it achieves C on BSC.
  EXPECT_TRUE(s.bild->eingabe.ausListe);
  EXPECT_NEAR(s.bild->info.i, s.bild->kapazitaet.c, 1e-8);
  EXPECT_TRUE(s.uebernehmen);
  EXPECT_EQ(labor.modell().bild, grafik::Seite::Kanal);
  EXPECT_EQ(kanal().aktuell()->art, kanal::Art::Bsc);
}

// A figure of the page is computed only when the page is in front or all pages are asked.
TEST_F(KanalLabor, FiguresOnlyWhenLookedAt) {
  liste(kZwei);
  ASSERT_FALSE(kanal().vorgabe(kanal::Art::Bec, 2, 0.25));
  ASSERT_FALSE(labor.seite(grafik::Seite::Verteilung));
  EXPECT_FALSE(labor.modell().kanal.berechnet);
  EXPECT_TRUE(labor.alleSeiten().kanal.berechnet);
  EXPECT_NEAR(labor.alleSeiten().kanal.bild->kapazitaet.c, 0.75, 1e-9);
}

// The capacity-achieving input of Z(0.5), (0.6, 0.4), becomes the list through the entry
// way, named by the list's symbols (it has as many as the channel has inputs), or x1 … xM
// when the list does not fit; the list is then the channel's input and carries
// I(X;Y) = C = ld(5/4).
TEST_F(KanalLabor, AchievingInputEnteredAsTheList) {
  liste(kZwei);
  ASSERT_FALSE(kanal().vorgabe(kanal::Art::Z, 2, 0.5));
  ASSERT_FALSE(labor.kanalUebernehmen());
  EXPECT_EQ(eingaben, 1);
  ASSERT_EQ(f.s().Letzter, 1);
  for (int r = 0; r <= 1; ++r) {
    EXPECT_NEAR(f.s().Wahrsch[r][0], f.s().Zeichen[r][0] == "a" ? 0.6 : 0.4, 1e-6)
        << f.s().Zeichen[r][0];
  }
  const grafik::Kanalseite& s = k();
  EXPECT_TRUE(s.bild->eingabe.ausListe);
  EXPECT_NEAR(s.bild->info.i, std::log2(1.25), 1e-6);
}

TEST_F(KanalLabor, BadMatrixIsListedRowByRowAndKeepsTheChannel) {
  liste(kZwei);
  ASSERT_FALSE(kanal().vorgabe(kanal::Art::Bsc, 2, 0.1));
  const std::optional<kanal::Kanalbild> vorher = k().bild;
  EXPECT_TRUE(kanal().matrix("0.5\t0.4\r\n0.3\tx\r\n1\t0\r\n"));
  EXPECT_EQ(k().bild, vorher);
  ASSERT_EQ(k().matrixFehler.size(), 2u);
  EXPECT_EQ(k().matrixFehler[0].rfind("Zeile 1: Summe", 0), 0u) << k().matrixFehler[0];
  EXPECT_EQ(k().matrixFehler[1].rfind("Zeile 2: Eintrag 2", 0), 0u) << k().matrixFehler[1];
  const grafik::Kanalseite abgelehnt = k();
  EXPECT_EQ(abgelehnt.matrixFehlerText,
            abgelehnt.matrixFehler[0] + "\n" + abgelehnt.matrixFehler[1]);
  // The text stays for correcting; a good matrix clears the messages.
  EXPECT_EQ(k().matrixText, "0.5\t0.4\r\n0.3\tx\r\n1\t0\r\n");
  ASSERT_FALSE(kanal().matrix("0.5\t0.5\r\n0.3\t0.7\r\n1\t0\r\n"));
  EXPECT_TRUE(k().matrixFehler.empty());
  EXPECT_EQ(k().matrixFehlerText, "");
  EXPECT_EQ(k().bild->titel, "Matrix 3 \u00D7 2");
  EXPECT_TRUE(k().bild->kurve.empty());
}

// The example the page starts with is a matrix the check takes.
TEST_F(KanalLabor, StartingExampleIsAGoodMatrix) {
  liste(kZwei);
  EXPECT_FALSE(kanal().matrix(k().matrixText));
}

struct Ablehnungsfall {
  const char* name;
  std::function<grafik::Ablehnung(grafik::KanalLabor&)> befehl;
  std::string meldung;
};

class KanalAbgelehnt : public KanalLabor, public ::testing::WithParamInterface<Ablehnungsfall> {};

// A refused choice says why and leaves the channel and the transmission as they were.
TEST_P(KanalAbgelehnt, SaysWhyAndKeepsTheChannel) {
  liste(kZwei);
  ASSERT_FALSE(kanal().vorgabe(kanal::Art::Bsc, 2, 0.2));
  const grafik::Kanalseite vorher = k();
  EXPECT_EQ(GetParam().befehl(kanal()), GetParam().meldung);
  EXPECT_EQ(k().kanal, vorher.kanal);
  EXPECT_EQ(k().bild, vorher.bild);
  EXPECT_EQ(k().code, vorher.code);
  EXPECT_EQ(k().saat, vorher.saat);
  EXPECT_EQ(eingaben, 0);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Kanalseite, KanalAbgelehnt,
    testing::Values(
        Ablehnungsfall{"p below 0", [](auto& g) { return g.vorgabe(kanal::Art::Bsc, 2, -0.1); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"p above 1", [](auto& g) { return g.vorgabe(kanal::Art::Z, 2, 1.5); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"p NaN", [](auto& g) { return g.vorgabe(kanal::Art::Bec, 2, kNaN); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"q 1", [](auto& g) { return g.vorgabe(kanal::Art::Symmetrisch, 1, 0.1); },
                       "Q is no whole number from 2 to 16"},
        Ablehnungsfall{"q 17", [](auto& g) { return g.vorgabe(kanal::Art::Symmetrisch, 17, 0.1); },
                       "Q is no whole number from 2 to 16"},
        // The driver's order: Q before P.
        Ablehnungsfall{"q 17 and p NaN",
                       [](auto& g) { return g.vorgabe(kanal::Art::Symmetrisch, 17, kNaN); },
                       "Q is no whole number from 2 to 16"},
        Ablehnungsfall{"matrix as preset",
                       [](auto& g) { return g.vorgabe(kanal::Art::Matrix, 2, 0.1); },
                       "a matrix is typed, not a preset"},
        Ablehnungsfall{"17 columns",
                       [](auto& g) {
                         std::string zeile = "1";
                         for (int i = 0; i < 16; ++i) zeile += "\t0";
                         return g.matrix(zeile);
                       },
                       "Zeile 1: 17 Spalten, h\u00F6chstens 16 Ausg\u00E4nge."},
        Ablehnungsfall{"negative entry", [](auto& g) { return g.matrix("1.5\t-0.5"); },
                       "Zeile 1: Eintrag 1 = 1.5 liegt nicht zwischen 0 und 1."},
        Ablehnungsfall{"send p above 1", [](auto& g) { return g.sendung(kanal::kOhne, 1.01, 1); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"send seed below 0", [](auto& g) { return g.sendung(kanal::kOhne, -1); },
                       "SAAT is no whole number from 0 to 4294967295"},
        Ablehnungsfall{"send seed above 32 bits",
                       [](auto& g) { return g.sendung(kanal::kOhne, 0.1, 4294967296LL); },
                       "SAAT is no whole number from 0 to 4294967295"},
        // The driver's order: P, then the seed, then the code.
        Ablehnungsfall{"send p NaN and bad seed",
                       [](auto& g) { return g.sendung(kanal::wiederholung(4), kNaN, -1); },
                       "P is no number between 0 and 1"},
        Ablehnungsfall{"send bad seed and repetition 4",
                       [](auto& g) { return g.sendung(kanal::wiederholung(4), -1); },
                       "SAAT is no whole number from 0 to 4294967295"},
        Ablehnungsfall{"repetition 4",
                       [](auto& g) { return g.sendung(kanal::wiederholung(4), 0.1, 1); },
                       "N is no odd length from 3 to 9"},
        Ablehnungsfall{"repetition 11",
                       [](auto& g) { return g.sendung(kanal::wiederholung(11), 0.1, 1); },
                       "N is no odd length from 3 to 9"}),
    NachName{});

// "Als Liste übernehmen" enters a list: before "Beenden" the menu Grafik is hidden.
TEST_F(KanalLabor, InputsNamedX1UpWhenTheListDoesNotFit) {
  liste(verteilung({{"a", ".2"}, {"b", ".3"}, {"c", "1"}}));
  ASSERT_FALSE(kanal().vorgabe(kanal::Art::Bec, 2, 0.1));
  ASSERT_FALSE(labor.kanalUebernehmen());
  ASSERT_EQ(f.s().Letzter, 1);
  EXPECT_EQ(f.s().Zeichen[0][0].substr(0, 1), "x");
  EXPECT_EQ(f.s().Zeichen[1][0].substr(0, 1), "x");
}

TEST_F(KanalLabor, TakingOverNeedsTheMenuGrafik) {
  ASSERT_FALSE(kanal().vorgabe(kanal::Art::Bsc, 2, 0.1));
  EXPECT_EQ(labor.kanalUebernehmen(), "menu Grafik is hidden");
  EXPECT_EQ(eingaben, 0);
}

// A Huffman code of (a .5, b .25, c .25): "abcabc" is 10 digits, Hamming(7,4) sends 3 blocks
// with 2 fill bits. Without noise every symbol arrives; with noise the wrong ones are marked,
// and the same seed gives the same page.
TEST_F(KanalLabor, MessageSentAndReadBack) {
  liste(verteilung({{"a", ".5"}, {"b", ".25"}, {"c", "1"}}));
  f.click(Ctl::Huffmann);
  ASSERT_FALSE(labor.nachricht().nachricht("abcabc"));
  ASSERT_FALSE(kanal().sendung(kanal::kHamming74, 0, 1));
  {
    const kanal::Uebertragungsbild& u = *k().sendung;
    EXPECT_EQ(u.u.gesendet.size(), 21u);
    EXPECT_EQ(u.u.fuellbits, 2u);
    EXPECT_NE(u.fuellText, "");
    ASSERT_EQ(u.lesung.gelesen.size(), 6u);
    for (const kanal::GelesenesSymbol& g : u.lesung.gelesen) EXPECT_FALSE(g.falsch) << g.text;
    EXPECT_TRUE(k().gelesenZeigen);
    EXPECT_EQ(k().gelesenMehr, "");
    EXPECT_EQ(k().gelesenSatz, u.lesung.zusammenfassung);
  }
  ASSERT_FALSE(kanal().sendung(kanal::kOhne, 0.3, 5));
  const kanal::Uebertragungsbild u = *k().sendung;
  EXPECT_GT(u.u.kippungen, 0u);
  std::size_t falsch = 0;
  for (const kanal::GelesenesSymbol& g : u.lesung.gelesen) falsch += g.falsch;
  EXPECT_EQ(falsch > 0, u.lesung.symbolfehler > 0);
  ASSERT_FALSE(kanal().sendung(kanal::kOhne, 0.3, 5));
  EXPECT_EQ(*k().sendung, u);
}

TEST_F(KanalLabor, NoCodeNoTransmission) {
  liste(kZwei);
  EXPECT_NE(k().sendung->hinweis, "");
  EXPECT_TRUE(k().sendung->u.gesendet.empty());
  // The reason stands where the figures would; nothing is read back.
  EXPECT_EQ(k().sendungText, k().sendung->hinweis);
  EXPECT_FALSE(k().gelesenZeigen);
}

// ---- What the window shows, decided by the lab ---------------------------------------

// Each kind of channel shows its own controls: q only for the symmetric channel, the
// parameter not for a matrix (which keeps the last preset's values), ε for BEC.
struct Steuerfall {
  const char* name;
  std::function<grafik::Ablehnung(grafik::KanalLabor&)> befehl;
  int art;  // the index in the box
  bool qSichtbar, parameterAn;
  int q;
  double parameter;
  const char* praefix;
};

class KanalSteuerung : public KanalLabor, public ::testing::WithParamInterface<Steuerfall> {};

TEST_P(KanalSteuerung, ControlsFollowTheKind) {
  liste(kZwei);
  ASSERT_FALSE(GetParam().befehl(kanal()));
  const grafik::Kanalseite& s = k();
  EXPECT_EQ(s.art, GetParam().art);
  ASSERT_LT(static_cast<std::size_t>(s.art), s.arten.size());
  EXPECT_EQ(s.arten[static_cast<std::size_t>(s.art)].art, kanal().aktuell()->art);
  EXPECT_EQ(s.qSichtbar, GetParam().qSichtbar);
  EXPECT_EQ(s.parameterAn, GetParam().parameterAn);
  EXPECT_EQ(s.q, GetParam().q);
  EXPECT_EQ(s.parameter, GetParam().parameter);
  EXPECT_EQ(s.parameterPraefix, GetParam().praefix);
}

INSTANTIATE_TEST_SUITE_P(
    Kanalseite, KanalSteuerung,
    testing::Values(Steuerfall{"BSC", [](auto& g) { return g.vorgabe(kanal::Art::Bsc, 2, 0.25); },
                               0, false, true, 2, 0.25, "p = "},
                    Steuerfall{"BEC", [](auto& g) { return g.vorgabe(kanal::Art::Bec, 2, 0.5); }, 1,
                               false, true, 2, 0.5, "\u03B5 = "},
                    Steuerfall{"symmetric",
                               [](auto& g) { return g.vorgabe(kanal::Art::Symmetrisch, 5, 0.1); },
                               3, true, true, 5, 0.1, "p = "},
                    Steuerfall{"matrix after a preset",
                               [](auto& g) {
                                 (void)g.vorgabe(kanal::Art::Symmetrisch, 4, 0.3);
                                 return g.matrix("1\t0\r\n0\t1\r\n");
                               },
                               4, false, false, 4, 0.3, "p = "},
                    // `sende` with P makes BSC(P) the channel, and the box shows it.
                    Steuerfall{"send with p",
                               [](auto& g) { return g.sendung(kanal::kOhne, 0.125, 1); }, 0, false,
                               true, 2, 0.125, "p = "}),
    NachName{});

TEST_F(KanalLabor, BeforeAnyChannelThePresetBoxesAreReady) {
  liste(kZwei);
  const grafik::Kanalseite& s = k();
  ASSERT_EQ(s.arten.size(), 5u);
  EXPECT_EQ(s.arten[0].name, "BSC");
  EXPECT_TRUE(s.arten[4].matrix);
  EXPECT_EQ(s.art, 0);
  EXPECT_FALSE(s.qSichtbar);
  EXPECT_TRUE(s.parameterAn);
  EXPECT_EQ(s.titel, "");
  EXPECT_TRUE(s.diagramm.empty());
  EXPECT_EQ(s.kapazitaetText, "");
  // The codes: no code, the repetitions 3 to 9, Hamming(7,4) chosen at first.
  ASSERT_EQ(s.codes.size(), 6u);
  EXPECT_EQ(s.codes[static_cast<std::size_t>(s.codeWahl)].code, kanal::kHamming74);
  EXPECT_EQ(s.codes[1].code, kanal::wiederholung(3));
  EXPECT_EQ(s.codes[4].code, kanal::wiederholung(9));
}

// The chart's axes, legend and the texts beside the pictures, finished by the lab.
TEST_F(KanalLabor, ChartAndTextsOfAPreset) {
  liste(kZwei);
  ASSERT_FALSE(kanal().vorgabe(kanal::Art::Bec, 2, 0.25));
  const grafik::Kanalseite& s = k();
  EXPECT_EQ(s.kurveTitel, "");
  EXPECT_EQ(s.kurveName, "C(\u03B5)");
  EXPECT_EQ(s.punktName, "aktueller Kanal");
  EXPECT_EQ(s.x, (grafik::Achse{0, 1, 0.2, "\u03B5"}));
  EXPECT_EQ(s.y, (grafik::Achse{0, s.bild->yBis, 0, "C in bit"}));
  EXPECT_EQ(s.titel, s.bild->titel);
  ASSERT_EQ(s.diagramm.size(), 6u);
  EXPECT_EQ(s.diagramm[0].name, "H(X|Y)");
  EXPECT_EQ(s.diagramm[0].zeilen, "H(X|Y)\n" + s.diagramm[0].text.substr(9));
  EXPECT_EQ(s.kapazitaetText, s.bild->kapazitaetText + "\n" + s.bild->verteilungText +
                                  "\ngeschlossen: " + s.bild->geschlossenText);
}

TEST_F(KanalLabor, AMatrixHasNoCurve) {
  liste(kZwei);
  ASSERT_FALSE(kanal().matrix("0.9\t0.1\r\n0.2\t0.8\r\n"));
  EXPECT_EQ(k().kurveTitel, "Keine Kurve: eine Matrix hat keinen Parameter.");
  EXPECT_EQ(k().kurveName, "");
}

// The page's seed box reaches 2^31 - 1; a larger seed of the driver shows as that.
TEST_F(KanalLabor, LargeSeedShownAtTheBoxLimit) {
  liste(kZwei);
  ASSERT_FALSE(kanal().sendung(kanal::wiederholung(5), 4294967295LL));
  EXPECT_EQ(k().saat, 4294967295u);
  EXPECT_EQ(k().saatGezeigt, 2147483647);
  EXPECT_EQ(k().codeWahl, 2);
}

}  // namespace
}  // namespace el::test
