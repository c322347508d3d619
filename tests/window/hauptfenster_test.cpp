// The owner of the session: the record of the current code, and the one call after
// each event from outside.
#include "window/hauptfenster.h"

#include <gtest/gtest.h>

#include "support/fenster.h"

namespace el {
namespace {

using test::Fenster;

TEST(Hauptfenster, ListenerHearsOncePerOutermostEvent) {
  Fenster f;
  int gehoert = 0;
  f.fenster.nachJedemEreignis([&] { ++gehoert; });
  f.annehmen(test::verteilung({{"A", ".5"}, {"B", ".5"}}));
  // Nutzen, then the acceptance with the Change of VScroll1 it raises inside.
  EXPECT_EQ(gehoert, 2);
  f.click(Ctl::Label4);
  f.scroll(Ctl::VScroll1, 5);  // a Change from outside
  EXPECT_EQ(gehoert, 4);
  f.fenster.nachJedemEreignis({});
  f.click(Ctl::Ausgabe);
  EXPECT_EQ(gehoert, 4);
}

TEST(Hauptfenster, CodingCommandKeepsItsRecordUntilTheListChanges) {
  Fenster f;
  EXPECT_FALSE(f.fenster.code());
  f.annehmen(test::verteilung({{"A", ".4"}, {"B", ".3"}, {"C", ".2"}, {"D", ".1"}}));
  f.click(Ctl::Label4);
  f.click(Ctl::Huffmann);
  ASSERT_TRUE(f.fenster.code());
  EXPECT_EQ(f.fenster.code()->art, Codeart::Huffmann);
  EXPECT_EQ(f.fenster.code()->schritte.size(), 3u);
  f.click(Ctl::Fano);
  EXPECT_EQ(f.fenster.code()->art, Codeart::Fano);
  f.click(Ctl::Texttemperatur);
  EXPECT_TRUE(f.fenster.code());
  f.click(Ctl::Feldgroesse);
  f.scroll(Ctl::VScroll1, 9);
  EXPECT_FALSE(f.fenster.code());
}

TEST(AendertListe, AcceptanceTemplatesAndSymbolCountOnly) {
  EXPECT_TRUE(aendertListe(Ctl::Uebernehmen, Event::Click));
  EXPECT_TRUE(aendertListe(Ctl::Werte, Event::Click));
  EXPECT_TRUE(aendertListe(Ctl::Verteilung, Event::Click));
  EXPECT_TRUE(aendertListe(Ctl::VScroll1, Event::Change));
  EXPECT_FALSE(aendertListe(Ctl::Nutzen, Event::Click));
  EXPECT_FALSE(aendertListe(Ctl::VScroll3, Event::Change));
  EXPECT_FALSE(aendertListe(Ctl::VScroll4, Event::Change));
  EXPECT_FALSE(aendertListe(Ctl::Huffmann, Event::Click));
}

}  // namespace
}  // namespace el
