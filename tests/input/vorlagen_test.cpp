/*
 * Tests the template buttons of the main window through test::Fenster, which clicks controls,
 * moves scroll bars and reads back texts, visibility and the Sitzung. Werte writes zero-valued
 * lines under default names. Verteilung first opens a factor panel; a later click writes lines
 * computed from the factor over rows 0 to VScroll1's value. Moving VScroll4 updates only Text1 and
 * FaktorWert. Nutzen empties the pane and leaves the accepted table as it was.
 */
#include "input/vorlagen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fenster.h"

namespace el {
namespace {

using test::Fenster;

TEST(Vorlagen, WerteAtStartWritesZerosUnderDefaultNames) {
  Fenster f;
  f.click(Ctl::Werte);
  std::string erwartet;
  // Expects eleven lines, "A 0" to "A 9" and then "B 0", each with the value " 0".
  for (int i = 0; i < 10; ++i) erwartet += "A " + std::to_string(i) + "\t 0\r\n";
  erwartet += "B 0\t 0\r\n";
  EXPECT_EQ(f.view.text(Ctl::Wertaendern), erwartet);
  for (Ctl c : {Ctl::Wertaendern, Ctl::Uebernehmen, Ctl::Label6, Ctl::Label2}) {
    EXPECT_TRUE(f.view.isShown(c)) << steuerelement(c).name;
  }
  EXPECT_FALSE(f.view.isShown(Ctl::Label4));
  EXPECT_FALSE(f.view.isShown(Ctl::Summe_w));
}

TEST(Vorlagen, VerteilungTexts) {
  const struct {
    const char* name;
    int zeilen;  // value of VScroll1
    int faktor;  // value of VScroll4
    std::string text;
  } faelle[] = {
      {"factor .95, rows 0 to 3", 3, 95,
       "A 0\t .2695509\r\nA 1\t .2560733\r\nA 2\t .2432697\r\nA 3\t 1\r\n"},
      {"factor .1, rows 0 and 1", 1, 10, "A 0\t .9090909\r\nA 1\t 1\r\n"},
      {"factor .5, rows 0 and 1", 1, 50, "A 0\t .6666667\r\nA 1\t 1\r\n"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster f;
    // Feldgroesse comes before VScroll1 is set. The first Verteilung click opens the factor panel,
    // and the second, after VScroll4, writes the pane. For two rows the first value is 1 / (1 +
    // factor): factor .1 gives .9090909 and .5 gives .6666667. The last line is always 1.
    f.click(Ctl::Feldgroesse);
    f.scroll(Ctl::VScroll1, fall.zeilen);
    f.click(Ctl::Verteilung);
    f.scroll(Ctl::VScroll4, fall.faktor);
    f.click(Ctl::Verteilung);
    EXPECT_EQ(f.view.text(Ctl::Wertaendern), fall.text);
  }
}

TEST(Vorlagen, VerteilungWithFactorOneOverTheWholeTable) {
  Fenster f;
  f.click(Ctl::Feldgroesse);
  // VScroll1 at 255 with factor 1 gives 256 rows of .00390625 (1/256). Names go letter plus digit,
  // so 25 letters of ten rows make 250, and Z 0 to Z 5 make up the rest. The final line "Z 5\t
  // 1\r\n" is 8 bytes.
  f.scroll(Ctl::VScroll1, 255);
  f.click(Ctl::Verteilung);
  f.scroll(Ctl::VScroll4, 100);
  f.click(Ctl::Verteilung);
  const std::string t = f.view.text(Ctl::Wertaendern);
  EXPECT_EQ(t.substr(0, 15), "A 0\t .00390625\r");
  EXPECT_NE(t.find("Z 4\t .00390625\r\nZ 5\t 1\r\n"), std::string::npos);
  EXPECT_EQ(t.size() - t.find("Z 5\t 1\r\n"), 8u);  // the last line
  EXPECT_EQ(f.s().Wahrsch[0][0], 0.00390625f);
}

TEST(Vorlagen, VerteilungOpensTheFactorPanelWithItsHint) {
  Fenster f;
  f.click(Ctl::Verteilung);
  for (Ctl c : {Ctl::Label10, Ctl::Text1, Ctl::Label12, Ctl::VScroll4, Ctl::Faktor,
                Ctl::Wertaendern, Ctl::Uebernehmen, Ctl::Label6, Ctl::Label2}) {
    EXPECT_TRUE(f.view.isShown(c)) << steuerelement(c).name;
  }
  EXPECT_EQ(f.view.text(Ctl::Text1), " .95");
  EXPECT_EQ(f.s().FaktorWert, 0.95f);
  // The symbol-count panel stays closed.
  EXPECT_FALSE(f.view.isShown(Ctl::Label3));
}

TEST(Vorlagen, FactorFollowsTheBarButThePaneWaits) {
  const struct {
    int wert;
    const char* text;
  } faelle[] = {{10, " .1"}, {100, " 1"}, {33, " .33"}, {95, " .95"}};  // each a new value
  Fenster f;
  f.click(Ctl::Verteilung);
  const std::string vorlage = f.view.text(Ctl::Wertaendern);
  for (const auto& fall : faelle) {
    f.scroll(Ctl::VScroll4, fall.wert);
    EXPECT_EQ(f.view.text(Ctl::Text1), fall.text) << fall.wert;
    EXPECT_EQ(f.s().FaktorWert, static_cast<float>(fall.wert) / 100.0f) << fall.wert;
    // The pane keeps the text from the first Verteilung click until Verteilung is clicked again.
    EXPECT_EQ(f.view.text(Ctl::Wertaendern), vorlage);
  }
}

TEST(Vorlagen, TemplatesReplaceAcceptedNamesAndKeepTheValues) {
  Fenster f;
  f.annehmen("x\t0.25\r\ny\t0.75\r\n");  // stop row 1 sets VScroll1 to 1
  ASSERT_EQ(f.view.value(Ctl::VScroll1), 1);
  f.click(Ctl::Werte);
  // Werte replaces the accepted names x and y with "A 0" and "A 1" but keeps .25 and .75.
  EXPECT_EQ(f.view.text(Ctl::Wertaendern), "A 0\t .25\r\nA 1\t .75\r\n");
  // The list is left alone until the next acceptance.
  EXPECT_EQ(f.s().Letzter, 1);
  EXPECT_EQ(f.s().Reihe[0], 1);
}

TEST(Vorlagen, NutzenEmptiesThePaneAndKeepsTheTable) {
  Fenster f;
  f.annehmen("x\t0.25\r\ny\t0.75\r\n");
  // Label6 is clicked first; Nutzen then hides it and shows Label4 and Summe_w.
  f.click(Ctl::Label6);
  f.click(Ctl::Nutzen);
  EXPECT_EQ(f.view.text(Ctl::Wertaendern), "");
  for (Ctl c : {Ctl::Wertaendern, Ctl::Label4, Ctl::Summe_w, Ctl::Uebernehmen, Ctl::Label2}) {
    EXPECT_TRUE(f.view.isShown(c)) << steuerelement(c).name;
  }
  EXPECT_FALSE(f.view.isShown(Ctl::Label6));
  EXPECT_EQ(f.s().Zeichen[0][0], "x");
  EXPECT_EQ(f.s().Wahrsch[1][0], 0.75f);
}

}  // namespace
}  // namespace el
