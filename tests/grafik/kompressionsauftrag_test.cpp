// The page "Kompression" computed as a job, headless: the page waits for the job, a
// superseded or stopped job's result is ignored, and "Abbrechen" needs a job computing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "grafik/grafik_sitzung.h"
#include "grafik/kompressionsseite.h"
#include "support/fenster.h"

namespace el::test {
namespace {

// The main window over a headless view with its lab session; jobs are taken and reported
// by hand, as the window's worker does.
struct Labor : Fenster {
  grafik::GrafikSitzung labor{fenster.sitzung(), fenster.code(),
                              [this] { return view.isShown(Ctl::Grafik); }};
  Labor() {
    annehmen(verteilung({{"A", ".5"}, {"B", ".25"}, {"C", "1"}}));
    click(Ctl::Label4);
    click(Ctl::Huffmann);
  }
  const grafik::Kompressionsseite& k() { return labor.modell().kompression; }
  // The page's next job. The message's coding comes first in the queue: it is run on the
  // way.
  std::optional<grafik::Auftrag> nehmen() {
    (void)labor.modell();  // makes the job due
    std::optional<grafik::Auftrag> a = labor.auftragNehmen();
    if (a && !labor.modell().nachricht.codiert) {
      a->ausfuehren()();
      a = labor.auftragNehmen();
    }
    return a;
  }
};

TEST(Kompressionsauftrag, PageWaitsForItsJobThenShowsTheFigures) {
  Labor l;
  ASSERT_FALSE(l.labor.nachricht().nachricht("ABAC"));
  // Another page in front: no job is handed out.
  EXPECT_FALSE(l.nehmen());
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Kompression));
  EXPECT_TRUE(l.k().rechnet);
  EXPECT_TRUE(l.k().abbrechen);
  EXPECT_EQ(l.k().stand, "Wird berechnet …");
  EXPECT_TRUE(l.k().zeilen.empty());
  EXPECT_EQ(l.k().nachricht, "ABAC");
  std::optional<grafik::Auftrag> a = l.nehmen();
  ASSERT_TRUE(a);
  EXPECT_FALSE(l.nehmen());  // handed out once
  a->ausfuehren()();
  EXPECT_FALSE(l.k().rechnet);
  EXPECT_EQ(l.k().stand, "");
  EXPECT_EQ(l.k().arithmetischZurueck, "ABAC");
  // The same message again: no new job.
  EXPECT_FALSE(l.nehmen());
}

TEST(Kompressionsauftrag, ResultOfASupersededJobIsIgnored) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Kompression));
  ASSERT_FALSE(l.labor.nachricht().nachricht("AAAA"));
  std::optional<grafik::Auftrag> alt = l.nehmen();
  ASSERT_TRUE(alt);
  ASSERT_FALSE(l.labor.nachricht().nachricht("ABBA"));
  std::optional<grafik::Auftrag> neu = l.nehmen();
  ASSERT_TRUE(neu);
  alt->ausfuehren()();
  EXPECT_TRUE(l.k().rechnet);
  EXPECT_TRUE(l.k().zeilen.empty());
  neu->ausfuehren()();
  EXPECT_EQ(l.k().lz78Zurueck, "ABBA");
}

TEST(Kompressionsauftrag, StoppedJobIsIgnoredUntilTheMessageChanges) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Kompression));
  ASSERT_FALSE(l.labor.nachricht().nachricht("ABC"));
  std::optional<grafik::Auftrag> a = l.nehmen();
  ASSERT_TRUE(a);
  ASSERT_FALSE(l.labor.kompression().abbrechen());
  // The job sees its stop flag and returns early; its result is dropped either way.
  a->ausfuehren()();
  EXPECT_FALSE(l.k().rechnet);
  EXPECT_FALSE(l.k().abbrechen);
  EXPECT_EQ(l.k().stand, "Abgebrochen.");
  EXPECT_TRUE(l.k().zeilen.empty());
  EXPECT_FALSE(l.nehmen());  // not started again by itself
  ASSERT_FALSE(l.labor.nachricht().nachricht("CAB"));
  std::optional<grafik::Auftrag> b = l.nehmen();
  ASSERT_TRUE(b);
  b->ausfuehren()();
  EXPECT_EQ(l.k().stand, "");
  EXPECT_EQ(l.k().lzwZurueck, "CAB");
}

TEST(Kompressionsauftrag, StoppedBeforeItWasTakenIsNotHandedOut) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Kompression));
  ASSERT_FALSE(l.labor.nachricht().nachricht("ABC"));
  (void)l.k();
  ASSERT_FALSE(l.labor.kompression().abbrechen());
  EXPECT_FALSE(l.nehmen());
}

TEST(Kompressionsauftrag, AbbrechenRefusedWithoutAJob) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Kompression));
  ASSERT_FALSE(l.labor.nachricht().nachricht("AB"));
  // Before the page asked for its figures, and after they came.
  EXPECT_EQ(l.labor.kompression().abbrechen(), "nothing is being computed");
  std::optional<grafik::Auftrag> a = l.nehmen();
  ASSERT_TRUE(a);
  a->ausfuehren()();
  EXPECT_EQ(l.labor.kompression().abbrechen(), "nothing is being computed");
  // And a second time once stopped.
  ASSERT_FALSE(l.labor.nachricht().nachricht("BA"));
  (void)l.k();
  ASSERT_FALSE(l.labor.kompression().abbrechen());
  EXPECT_EQ(l.labor.kompression().abbrechen(), "nothing is being computed");
}

TEST(Kompressionsauftrag, StoppedComputationReturnsEarly) {
  const nachricht::Wortliste abc{{"a", "b", "c"}, {"1", "01", "00"}, {0.5f, 0.25f, 0.25f}, 2};
  grafik::Lesesteuerung s;
  s.stopp = true;
  const grafik::Kompressionsseite k =
      grafik::kompressionsseite(abc, std::string(1000, 'a'), std::nullopt, &s);
  EXPECT_TRUE(k.praefixe.empty());
}

}  // namespace
}  // namespace el::test
