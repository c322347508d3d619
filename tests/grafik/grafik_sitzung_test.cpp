// The lab session of the window Grafik, headless: the replay, the message read back, the
// extension's figures and bounds, the picture "Bild kopieren" takes, and the guards of
// its commands; each fault found in the window has its row here where it was logic.
#include "grafik/grafik_sitzung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "erweiterung/codes.h"
#include "support/fenster.h"
#include "support/labor.h"
#include "support/zeilenname.h"

namespace el::test {
namespace {

const std::string kAchtGleiche = verteilung({{"A", ".125"},
                                             {"B", ".125"},
                                             {"C", ".125"},
                                             {"D", ".125"},
                                             {"E", ".125"},
                                             {"F", ".125"},
                                             {"G", ".125"},
                                             {"H", "1"}});

TEST(GrafikSitzung, HuffmanOnEightEqualSymbolsStepByStep) {
  Labor l(kAchtGleiche);
  l.click(Ctl::Huffmann);
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Codebaum));
  // A new code shows complete: 7 merges.
  EXPECT_EQ(l.m().codebaum.schritt, 7);
  EXPECT_EQ(l.m().codebaum.schrittText, "Schritt 7 von 7");
  EXPECT_FALSE(l.m().codebaum.vor);
  EXPECT_TRUE(l.m().codebaum.zurueck);
  ASSERT_FALSE(l.labor.codebaum().schritt(0));
  EXPECT_FALSE(l.m().codebaum.zurueck);
  EXPECT_TRUE(l.m().codebaum.vor);
  EXPECT_TRUE(l.m().codebaum.alle);
  for (int k = 1; k <= 7; ++k) {
    ASSERT_FALSE(l.labor.codebaum().schrittVor());
    EXPECT_EQ(l.m().codebaum.schritt, k);
    EXPECT_NE(l.m().codebaum.satz.find("zusammengelegt"), std::string::npos) << k;
  }
  EXPECT_EQ(l.labor.codebaum().schrittVor(), "already at the last step");
  ASSERT_FALSE(l.labor.codebaum().schrittZurueck());
  ASSERT_FALSE(l.labor.codebaum().alleSchritte());
  EXPECT_EQ(l.m().codebaum.schritt, 7);
}

// Regression: the start of a replay had no sentence. Every code tells how it starts.
class StartSatz : public testing::TestWithParam<Ctl> {};

TEST_P(StartSatz, StepZeroHasItsSentence) {
  Labor l(verteilung({{"A", ".4"}, {"B", ".3"}, {"C", ".2"}, {"D", "1"}}));
  l.click(GetParam());
  ASSERT_FALSE(l.labor.codebaum().schritt(0));
  EXPECT_EQ(l.m().codebaum.satz.rfind("Start: ", 0), 0u) << l.m().codebaum.satz;
}

INSTANTIATE_TEST_SUITE_P(GrafikSitzung, StartSatz,
                         testing::Values(Ctl::shannon1, Ctl::shannon, Ctl::Lange_Baum, Ctl::Fano,
                                         Ctl::Huffmann, Ctl::Huffmann3),
                         [](const testing::TestParamInfo<Ctl>& i) {
                           return zeilenName(steuerelement(i.param).name);
                         });

// Regression: a path chosen on "Nachricht" stayed drawn thick in the tree of the next code.
TEST(GrafikSitzung, ReadPathEndsWithItsCode) {
  Labor l(verteilung({{"a", ".5"}, {"b", ".25"}, {"c", "1"}}));
  l.click(Ctl::Huffmann);
  ASSERT_FALSE(l.labor.nachricht().decodieren("0110"));
  ASSERT_FALSE(l.labor.nachricht().leseschritt(1));
  const std::string pfad = l.m().codebaum.pfad;
  EXPECT_FALSE(pfad.empty());
  EXPECT_EQ(l.m().nachricht.leseschritt, 1);

  l.annehmen(verteilung({{"a", ".4"}, {"b", ".3"}, {"c", ".2"}, {"d", "1"}}));
  l.click(Ctl::Huffmann);
  EXPECT_EQ(l.m().codebaum.pfad, "");
  EXPECT_EQ(l.m().nachricht.leseschritt, 0);
}

// The digits read are kept with the list they were read with: a new list reads them
// again, with its own symbols.
TEST(GrafikSitzung, DigitsReadAgainWithANewList) {
  Labor l(verteilung({{"a", ".5"}, {"b", ".25"}, {"c", "1"}}));
  l.click(Ctl::Huffmann);
  ASSERT_FALSE(l.labor.nachricht().decodieren("0110"));
  const std::string vorher = l.m().nachricht.text;
  ASSERT_EQ(l.labor.nachricht().gelesen().schritte.size(), l.m().nachricht.leseschritte.size());

  Labor frisch(verteilung({{"x", ".5"}, {"y", ".25"}, {"z", "1"}}));
  frisch.click(Ctl::Huffmann);
  ASSERT_FALSE(frisch.labor.nachricht().decodieren("0110"));
  ASSERT_NE(frisch.m().nachricht.text, vorher);

  l.annehmen(verteilung({{"x", ".5"}, {"y", ".25"}, {"z", "1"}}));
  l.click(Ctl::Huffmann);
  EXPECT_EQ(l.m().nachricht.text, frisch.m().nachricht.text);
  EXPECT_EQ(l.m().nachricht.leseschritte, frisch.m().nachricht.leseschritte);
  EXPECT_EQ(l.labor.nachricht().leseschritt(9),
            "N out of range 0 to " + std::to_string(frisch.m().nachricht.leseschritte.size()));
}

// The path of a read step belongs to the full tree, not to a forest part-way.
TEST(GrafikSitzung, ReadPathOnlyOnTheFullTree) {
  Labor l(verteilung({{"a", ".5"}, {"b", ".25"}, {"c", "1"}}));
  l.click(Ctl::Huffmann);
  const std::string wortB = l.m().codebaum.code->zeilen.at(1).wort;
  ASSERT_FALSE(l.labor.nachricht().decodieren(wortB));
  ASSERT_FALSE(l.labor.nachricht().leseschritt(1));
  EXPECT_EQ(l.m().codebaum.pfad, wortB);
  ASSERT_FALSE(l.labor.codebaum().schrittZurueck());
  EXPECT_EQ(l.m().codebaum.pfad, "");
}

// A message with a character that is no symbol, and a digit string with a wrong digit.
TEST(GrafikSitzung, MessageAndAWrongDigit) {
  Labor l(verteilung({{"A", ".5"}, {"B", ".3"}, {"C", "1"}}));
  l.click(Ctl::Huffmann);
  ASSERT_FALSE(l.labor.nachricht().nachricht("ABCAx"));
  // Coded in a job: none of it shows before the job ran.
  EXPECT_FALSE(l.m().nachricht.codiert);
  EXPECT_TRUE(l.m().nachricht.ziffern.empty());
  l.labor.sofortAusfuehren();
  const grafik::Nachrichtseite& n = l.m().nachricht;
  EXPECT_TRUE(n.codiert);
  EXPECT_TRUE(n.aktiv);
  EXPECT_EQ(n.ziffern.size(), 6u);
  EXPECT_EQ(n.stuecke.back().wort, "?");
  // A's word, then a digit that no binary word has.
  ASSERT_FALSE(l.labor.nachricht().decodieren(l.m().codebaum.code->zeilen.at(0).wort + "2"));
  EXPECT_EQ(l.m().nachricht.text, "A");
  EXPECT_FALSE(l.m().nachricht.fehler.empty());
}

// A coding job that reports after a later one started changes nothing; another code codes
// the message again.
TEST(GrafikSitzung, ALateCodingJobIsIgnored) {
  Labor l(verteilung({{"A", ".5"}, {"B", "1"}}));
  l.click(Ctl::Huffmann);
  ASSERT_FALSE(l.labor.nachricht().nachricht("AAAA"));
  std::optional<grafik::Auftrag> alt = l.labor.auftragNehmen();
  ASSERT_TRUE(alt);
  ASSERT_FALSE(l.labor.nachricht().nachricht("B"));
  std::optional<grafik::Auftrag> neu = l.labor.auftragNehmen();
  ASSERT_TRUE(neu);
  EXPECT_FALSE(l.labor.auftragNehmen());  // taken once
  neu->ausfuehren()();
  alt->ausfuehren()();
  EXPECT_TRUE(l.m().nachricht.codiert);
  EXPECT_EQ(l.m().nachricht.ziffern.size(), 1u);

  l.click(Ctl::Fano);  // another code: coded again, the old pieces not shown as its own
  EXPECT_FALSE(l.m().nachricht.codiert);
  l.labor.sofortAusfuehren();
  EXPECT_TRUE(l.m().nachricht.codiert);
  EXPECT_EQ(l.m().nachricht.stuecke.size(), 1u);
}

// Building a model runs no job: the slow pages compute only while in front, or when every
// page is asked for; afterwards the rule of the page in front holds again.
TEST(GrafikSitzung, ModelsRunNoJobsAndEveryPageIsAskedForExplicitly) {
  Labor l(verteilung({{"A", ".5"}, {"B", "1"}}));
  l.click(Ctl::Huffmann);
  ASSERT_FALSE(l.labor.nachricht().nachricht("ABBA"));
  l.labor.sofortAusfuehren();  // the coding; the page Verteilung is in front
  EXPECT_TRUE(l.m().nachricht.codiert);
  EXPECT_TRUE(l.alle().kompression.rechnet);
  EXPECT_TRUE(l.alle().gedaechtnis.rechnet);
  EXPECT_FALSE(l.labor.auftragNehmen());

  l.labor.alleSeitenPlanen();
  l.labor.sofortAusfuehren();
  EXPECT_FALSE(l.alle().kompression.rechnet);
  EXPECT_EQ(l.alle().kompression.arithmetischZurueck, "ABBA");
  ASSERT_TRUE(l.alle().gedaechtnis.bild);
  EXPECT_FALSE(l.alle().gedaechtnis.rechnet);

  ASSERT_FALSE(l.labor.nachricht().nachricht("BAAB"));
  l.labor.sofortAusfuehren();
  EXPECT_TRUE(l.alle().kompression.rechnet);  // not in front: not computed again
}

// A pasted message too long for the pane: the model keeps it out of the pane and says so.
TEST(GrafikSitzung, ALongMessageStaysOutOfThePane) {
  Labor l(verteilung({{"A", ".5"}, {"B", "1"}}));
  l.click(Ctl::Huffmann);
  ASSERT_FALSE(l.labor.nachricht().nachricht(std::string(grafik::kHoechstensImFeld + 1, 'A')));
  l.labor.sofortAusfuehren();
  const grafik::Nachrichtseite& n = l.m().nachricht;
  EXPECT_TRUE(n.nachricht.empty());
  EXPECT_NE(n.textStattFeld.find("zu lang"), std::string::npos);
  EXPECT_EQ(n.stuecke.size(), grafik::kGezeigteStuecke);
  EXPECT_TRUE(n.gekuerzt);
  EXPECT_EQ(n.ziffern.size(), grafik::kHoechstensImFeld + 1);  // the figures count all
}

// "Aus Text" belongs to the session: its table enters through the entry way, under the
// rule of entries (menu Grafik shown), and the model shows the dialog.
TEST(GrafikSitzung, AusTextEntersThroughTheSession) {
  Labor l;
  l.labor.ausText().textSetzen("abba");
  l.labor.sofortAusfuehren();
  EXPECT_EQ(l.m().austext.zeilen.size(), 2u);
  EXPECT_FALSE(l.m().austext.uebernehmenAktiv);
  EXPECT_EQ(l.labor.ausTextUebernehmen(), "menu Grafik is hidden");
  EXPECT_EQ(l.eingaben, 0);

  l.annehmen(verteilung({{"A", ".5"}, {"B", "1"}}));
  l.click(Ctl::Label4);
  EXPECT_TRUE(l.m().austext.uebernehmenAktiv);
  ASSERT_FALSE(l.labor.ausTextUebernehmen());
  EXPECT_EQ(l.eingaben, 1);
  EXPECT_EQ(l.s().Letzter, 1);

  l.labor.ausText().textSetzen("");
  l.labor.sofortAusfuehren();
  EXPECT_EQ(l.labor.ausTextUebernehmen(), "the table is empty");
}

// Regression: "Bild kopieren" on "Nachricht" copied the code tree.
TEST(GrafikSitzung, NoPictureOnTheMessagePage) {
  Labor l(verteilung({{"A", ".5"}, {"B", "1"}}));
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Codebaum));
  EXPECT_EQ(l.m().bild, grafik::Seite::Codebaum);
  EXPECT_FALSE(l.labor.bildKopieren());
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Nachricht));
  EXPECT_EQ(l.m().bild, std::nullopt);
  EXPECT_EQ(l.labor.bildKopieren(), "page Nachricht has no picture");
}

// Regression: the driver printed "term": -0.0 for p = 1.
TEST(GrafikSitzung, TermOfACertainSymbolIsPlusZero) {
  Labor l(verteilung({{"x", "1"}}));
  const grafik::Balken& b = l.m().verteilung.bild.balken.at(0);
  EXPECT_EQ(b.p, 1.0f);
  EXPECT_FALSE(std::signbit(b.term));
}

// Regression: the page said H <= L/k < H + 1/k for both Huffman codes, but the ternary one
// in bits is bound by H + ld 3 / k: (.9, .1) at k = 1 gives 1.585 > H + 1.
TEST(GrafikSitzung, TernaryBoundIsHPlusLd3OverK) {
  Labor l(verteilung({{"a", ".9"}, {"b", "1"}}));
  const grafik::Erweiterungsseite& e = l.alle().erweiterung;
  ASSERT_EQ(e.k.size(), 8u);
  const double h = e.entropie;
  const double ternaer = e.kurven.at(5).werte.at(0);
  EXPECT_GT(ternaer, e.schranke.at(0));
  EXPECT_DOUBLE_EQ(e.schranke3.at(0), h + std::log2(3.0));
  for (std::size_t i = 0; i < e.k.size(); ++i) {
    EXPECT_LT(e.kurven.at(4).werte[i], e.schranke[i]) << "binary, k = " << e.k[i];
    EXPECT_LT(e.kurven.at(5).werte[i], e.schranke3[i]) << "ternary, k = " << e.k[i];
  }
  EXPECT_GE(e.y.bis, e.schranke3.at(0));
  EXPECT_NE(e.satz.find("H + ld 3/k"), std::string::npos);
  EXPECT_EQ(e.spalten.back(), "H + ld 3/k");
}

// Regression: legend and table named the codes by their commands ("Lange_Baum").
TEST(GrafikSitzung, CodesNamedInWords) {
  Labor l(verteilung({{"a", ".9"}, {"b", "1"}}));
  const grafik::Erweiterungsseite& e = l.alle().erweiterung;
  for (const erweiterung::Code& c : erweiterung::kCodes) {
    if (c.name == "Fano") continue;  // a command named by its word
    for (const std::string& n : e.legende) EXPECT_NE(n, c.name);
    for (const std::string& n : e.spalten) EXPECT_NE(n, c.name);
    EXPECT_EQ(e.tabelle.find(std::string(c.name) + "\t"), std::string::npos) << c.name;
  }
}

// The figures are computed only when looked at, once per list: a slider that leaves the
// list alone recomputes nothing.
TEST(GrafikSitzung, ExtensionFiguresOncePerList) {
  Labor l(verteilung({{"a", ".5"}, {"b", ".3"}, {"c", "1"}}));
  (void)l.m();
  EXPECT_EQ(l.labor.erweiterungBerechnet(), 0);
  EXPECT_FALSE(l.m().erweiterung.berechnet);
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Erweiterung));
  EXPECT_TRUE(l.m().erweiterung.berechnet);
  l.click(Ctl::Bongard_Weiss);
  for (int v : {30, 35, 40}) {
    l.scroll(Ctl::VScroll3, v);
    (void)l.m();
  }
  EXPECT_EQ(l.labor.erweiterungBerechnet(), 1);
  l.annehmen(verteilung({{"a", ".6"}, {"b", "1"}}));
  (void)l.m();
  EXPECT_EQ(l.labor.erweiterungBerechnet(), 2);
}

// "Erweiterung k" enters the extension through the entry way, once.
TEST(GrafikSitzung, ExtensionEnteredThroughTheEntryWay) {
  Labor l(verteilung({{"a", ".9"}, {"b", "1"}}));
  ASSERT_FALSE(l.labor.erweiterung().kWaehlen(3));
  EXPECT_EQ(l.m().erweiterung.kWahl, 3);
  ASSERT_FALSE(l.labor.erweiterung().erweitern());
  EXPECT_EQ(l.eingaben, 1);
  EXPECT_EQ(l.s().Letzter, 7);
  // The list of 8 symbols allows k = 2 only: the chosen k follows.
  EXPECT_EQ(l.m().erweiterung.hoechstesK, 2);
  EXPECT_EQ(l.m().erweiterung.kWahl, 2);
}

struct Ablehnungsfall {
  const char* name;
  std::string liste;  // "" : nothing accepted, the menu Grafik hidden
  std::vector<Ctl> klicks;
  std::function<grafik::Ablehnung(grafik::GrafikSitzung&)> befehl;
  std::string meldung;
  std::function<void(grafik::GrafikSitzung&)> vorher = {};  // commands that lead there
};

class Abgelehnt : public testing::TestWithParam<Ablehnungsfall> {};

// A refused command says why and changes nothing in the model.
TEST_P(Abgelehnt, SaysWhyAndChangesNothing) {
  const Ablehnungsfall& f = GetParam();
  Labor l;
  if (!f.liste.empty()) {
    l.annehmen(f.liste);
    l.click(Ctl::Label4);
  }
  for (Ctl c : f.klicks) l.click(c);
  if (f.vorher) f.vorher(l.labor);
  const grafik::Labormodell vorher = l.m();
  EXPECT_EQ(f.befehl(l.labor), f.meldung);
  EXPECT_EQ(l.m(), vorher);
  EXPECT_EQ(l.eingaben, 0);
}

const std::string kZwei = verteilung({{"a", ".5"}, {"b", "1"}});

INSTANTIATE_TEST_SUITE_P(
    GrafikSitzung, Abgelehnt,
    testing::Values(Ablehnungsfall{"page before Beenden",
                                   "",
                                   {},
                                   [](auto& g) { return g.seite(grafik::Seite::Codebaum); },
                                   "menu Grafik is hidden"},
                    Ablehnungsfall{"step without code",
                                   kZwei,
                                   {},
                                   [](auto& g) { return g.codebaum().schrittVor(); },
                                   "no current code"},
                    Ablehnungsfall{"message without code",
                                   kZwei,
                                   {},
                                   [](auto& g) { return g.nachricht().nachricht("ab"); },
                                   "no current code"},
                    Ablehnungsfall{"step back at 0",
                                   kZwei,
                                   {Ctl::Huffmann},
                                   [](auto& g) { return g.codebaum().schrittZurueck(); },
                                   "already at step 0",
                                   [](auto& g) { (void)g.codebaum().schritt(0); }},
                    Ablehnungsfall{"all at the last step",
                                   kZwei,
                                   {Ctl::Huffmann},
                                   [](auto& g) { return g.codebaum().alleSchritte(); },
                                   "already at the last step"},
                    Ablehnungsfall{"step beyond the last",
                                   kZwei,
                                   {Ctl::Huffmann},
                                   [](auto& g) { return g.codebaum().schritt(2); },
                                   "N out of range 0 to 1"},
                    Ablehnungsfall{"negative step",
                                   kZwei,
                                   {Ctl::Huffmann},
                                   [](auto& g) { return g.codebaum().schritt(-1); },
                                   "N out of range 0 to 1"},
                    Ablehnungsfall{"read step without digits",
                                   kZwei,
                                   {Ctl::Huffmann},
                                   [](auto& g) { return g.nachricht().leseschritt(1); },
                                   "no digits read"},
                    Ablehnungsfall{"k too large",
                                   kZwei,
                                   {},
                                   [](auto& g) { return g.erweiterung().kWaehlen(9); },
                                   "K out of range 2 to 8"},
                    Ablehnungsfall{"one symbol",
                                   verteilung({{"a", "1"}}),
                                   {},
                                   [](auto& g) { return g.erweiterung().erweitern(); },
                                   "a list of 1 symbols has no extension of at most 256 symbols"},
                    Ablehnungsfall{"table before Beenden",
                                   "",
                                   {},
                                   [](auto& g) { return g.tabelleEingeben("a\t1\r\n"); },
                                   "menu Grafik is hidden"}),
    NachName{});

}  // namespace
}  // namespace el::test
