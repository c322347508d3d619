// The page "Gedächtnis" of the lab, headless: its figures from the source text, the
// approximation and its seed, the jobs (the compressors after the counting, a superseded
// or stopped job ignored, jobs only with the page in front) and the guards of its
// commands.
#include "grafik/gedaechtnis_labor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "gedaechtnis/beispieltexte.h"
#include "grafik/grafik_sitzung.h"
#include "support/fenster.h"
#include "support/sanitizer.h"
#include "support/speichergrenze.h"
#include "support/zeilenname.h"

namespace el::test {
namespace {

const vontext::Art kBuchstaben{vontext::Einheit::Zeichen,
                               {.klein = true, .nurBuchstaben = true, .leerzeichen = true}};

// The main window over a headless view with its lab session, as the window holds them:
// jobs are taken and reported by hand.
struct Labor : Fenster {
  grafik::GrafikSitzung labor{fenster.sitzung(), fenster.code(),
                              [this] { return view.isShown(Ctl::Grafik); }};
  // A list accepted, then "Beenden": the menu Grafik shows; without, it stays hidden.
  explicit Labor(bool grafikZeigen = true) {
    if (!grafikZeigen) return;
    annehmen(verteilung({{"A", ".5"}, {"B", "1"}}));
    click(Ctl::Label4);
  }
  // Runs the page's due jobs as the worker would, one after another.
  int rechnen() {
    int n = 0;
    while (auto a = labor.auftragNehmen()) {
      a->ausfuehren()();
      ++n;
    }
    return n;
  }
  const grafik::Gedaechtnisseite& g() { return labor.modell().gedaechtnis; }
};

TEST(GedaechtnisLabor, SampleCountedThenCompressedWhileThePageIsInFront) {
  Labor l;
  // Not in front: no job is handed out, the page is not built.
  EXPECT_FALSE(l.labor.auftragNehmen());
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  EXPECT_TRUE(l.g().rechnet);
  EXPECT_EQ(l.g().stand, "Der Text wird ausgewertet …");
  EXPECT_FALSE(l.g().naehern);
  // Counting first (the table shows), then the compressors.
  auto zaehlen = l.labor.auftragNehmen();
  ASSERT_TRUE(zaehlen);
  EXPECT_FALSE(l.labor.auftragNehmen());  // once
  zaehlen->ausfuehren()();
  ASSERT_TRUE(l.g().bild);
  EXPECT_EQ(l.g().bild->zellen.size(), 9u);  // N = 0 to 8
  EXPECT_EQ(l.g().stand, "Die Kompressoren laufen …");
  EXPECT_TRUE(l.g().naehern);
  EXPECT_EQ(l.g().bild->vergleich.size(), 3u);  // F_1, Huffman, best F_N
  EXPECT_EQ(l.rechnen(), 1);
  EXPECT_FALSE(l.g().rechnet);
  EXPECT_EQ(l.g().stand, "");
  ASSERT_EQ(l.g().bild->vergleich.size(), 6u);
  EXPECT_EQ(l.g().bild->vergleich[3].name, "zlib -9");
  EXPECT_FALSE(l.g().bild->erklaerung.empty());
  EXPECT_EQ(l.g().quelle, "Beispiel: " + gedaechtnis::beispieltexte().front().name);
  // The German sample draws no English reference points.
  EXPECT_FALSE(l.g().bild->referenz);
  EXPECT_EQ(l.labor.modell().bild, grafik::Seite::Gedaechtnis);
}

TEST(GedaechtnisLabor, EnglishTextWithBlankGetsShannonsPointsFor27Symbols) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  l.labor.gedaechtnis().quelleSetzen(gedaechtnis::beispieltexte().at(1).text, kBuchstaben,
                                     "Englisch");
  l.rechnen();
  ASSERT_TRUE(l.g().bild);
  ASSERT_TRUE(l.g().bild->referenz);
  EXPECT_EQ(l.g().bild->referenz->beschriftung, "Shannon 1951, 27 Zeichen (mit Leerzeichen)");
  EXPECT_EQ(l.g().quelle, "Englisch");
}

TEST(GedaechtnisLabor, SameSeedSameTextNextSeedAnother) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  l.rechnen();
  ASSERT_FALSE(l.labor.gedaechtnis().ordnung(2));
  ASSERT_FALSE(l.labor.gedaechtnis().laenge(80));
  ASSERT_FALSE(l.labor.gedaechtnis().saat(7));
  const std::string erster = l.g().naeherung;
  EXPECT_EQ(erster.size() >= 80u, true) << erster;
  ASSERT_FALSE(l.labor.gedaechtnis().neuZiehen());
  EXPECT_EQ(l.g().wahl.saat, 8u);
  EXPECT_NE(l.g().naeherung, erster);
  ASSERT_FALSE(l.labor.gedaechtnis().saat(7));
  EXPECT_EQ(l.g().naeherung, erster);
  // The same source again keeps the figures and the approximation.
  l.labor.gedaechtnis().quelleSetzen(gedaechtnis::beispieltexte().front().text, kBuchstaben,
                                     "Beispiel: " + gedaechtnis::beispieltexte().front().name);
  EXPECT_FALSE(l.g().rechnet);
  EXPECT_EQ(l.g().naeherung, erster);
}

// Words allow the orders 1 and 2 only: a character order is brought into that range.
TEST(GedaechtnisLabor, WordsBringTheOrderIntoTheirRange) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  l.labor.gedaechtnis().quelleSetzen("der hund und der hund und die katze",
                                     *vontext::artNachName("woerter"), "Wörter");
  l.rechnen();
  EXPECT_EQ(l.g().wahl.vonOrdnung, 1);
  EXPECT_EQ(l.g().wahl.bisOrdnung, 2);
  EXPECT_EQ(l.g().wahl.ordnung, 1);
  EXPECT_EQ(l.labor.gedaechtnis().ordnung(0), "ORDNUNG out of range 1 to 2");
  EXPECT_EQ(l.g().symbole, "Wörter");
}

// The page takes its text from "Aus Text" once that counted one: a typed text with the
// dialog's options, then a sample (the longer free text of the same language).
TEST(GedaechtnisLabor, FollowsTheTextOfAusText) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  grafik::AusTextQuelle& q = l.labor.ausText();
  ASSERT_EQ(q.schalterSetzen(0, true), std::nullopt);  // case folded
  ASSERT_EQ(q.schalterSetzen(1, true), std::nullopt);  // letters only
  ASSERT_EQ(q.textSetzen("Abab abab ABAB"), std::nullopt);
  q.sofortAusfuehren();
  l.rechnen();
  EXPECT_EQ(l.g().quelle, "eigener Text");
  ASSERT_TRUE(l.g().bild);
  EXPECT_EQ(l.g().bild->symbole, 3u);          // a, b and the blank
  ASSERT_EQ(q.probeWaehlen(2), std::nullopt);  // the English letters
  q.sofortAusfuehren();
  l.rechnen();
  EXPECT_EQ(l.g().quelle, "Beispiel: " + gedaechtnis::beispieltexte().at(1).name);
  ASSERT_TRUE(l.g().bild);
  EXPECT_TRUE(l.g().bild->referenz);
}

// A file read in "Aus Text" is what the page counts: its contents, not an empty text, and
// its new contents once it was read again.
TEST(GedaechtnisLabor, CountsTheFileReadInAusText) {
  const std::filesystem::path pfad = std::filesystem::temp_directory_path() /
                                     ("gedaechtnis_datei_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(pfad, std::ios::binary) << "Abab abab ABAB";
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  grafik::AusTextQuelle& q = l.labor.ausText();
  ASSERT_EQ(q.dateiLesen(pfad.string()), std::nullopt);
  q.sofortAusfuehren();
  l.rechnen();
  EXPECT_EQ(l.g().hinweis, "");
  EXPECT_EQ(l.g().quelle, "Datei " + pfad.filename().string());
  ASSERT_TRUE(l.g().bild);
  EXPECT_EQ(l.g().bild->symbole, 5u);  // A, B, a, b and the blank
  std::ofstream(pfad, std::ios::binary) << "xyz xyz";
  ASSERT_EQ(q.dateiLesen(pfad.string()), std::nullopt);
  q.sofortAusfuehren();
  l.rechnen();
  ASSERT_TRUE(l.g().bild);
  EXPECT_EQ(l.g().bild->symbole, 4u);  // x, y, z and the blank
  std::filesystem::remove(pfad);
}

// A file gone by the time the page reads it: the page says why, not that the text is empty.
TEST(GedaechtnisLabor, FileThatCannotBeReadSaysWhy) {
  Labor l;
  grafik::GedaechtnisLabor& g = l.labor.gedaechtnis();
  g.dateiSetzen("/nonexistent/absatz.txt", kBuchstaben, "Datei absatz.txt");
  g.sofortAusfuehren();
  EXPECT_EQ(g.seite().hinweis,
            "Die Datei »absatz.txt« kann nicht gelesen werden: es gibt sie nicht.");
  EXPECT_FALSE(g.seite().bild);
}

TEST(GedaechtnisLabor, ResultOfASupersededJobIsIgnored) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  auto alt = l.labor.auftragNehmen();
  ASSERT_TRUE(alt);
  l.labor.gedaechtnis().quelleSetzen("abababab", kBuchstaben, "ab");
  alt->ausfuehren()();  // stopped, and too late
  EXPECT_FALSE(l.g().bild);
  EXPECT_TRUE(l.g().rechnet);
  l.rechnen();
  ASSERT_TRUE(l.g().bild);
  EXPECT_EQ(l.g().bild->symbole, 2u);
}

TEST(GedaechtnisLabor, CancelStopsTheJobAndKeepsWhatWasCounted) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  auto zaehlen = l.labor.auftragNehmen();
  zaehlen->ausfuehren()();
  auto komprimieren = l.labor.auftragNehmen();
  ASSERT_TRUE(komprimieren);
  EXPECT_TRUE(l.g().abbrechen);
  ASSERT_FALSE(l.labor.gedaechtnis().abbrechen());
  EXPECT_FALSE(l.g().rechnet);
  EXPECT_EQ(l.g().stand, "Abgebrochen: ohne die Kompressoren.");
  // The stopped job reports nothing, and is no longer the latest anyway.
  komprimieren->ausfuehren()();
  ASSERT_TRUE(l.g().bild);
  EXPECT_EQ(l.g().bild->vergleich.size(), 3u);
  EXPECT_TRUE(l.g().naehern);
  EXPECT_EQ(l.labor.gedaechtnis().abbrechen(), "nothing is being computed");
}

// Closing the window stops the evaluation even where "Abbrechen" would be refused.
TEST(GedaechtnisLabor, StoppingOnCloseIgnoresTheGuard) {
  Labor l(false);
  grafik::GedaechtnisLabor& g = l.labor.gedaechtnis();
  std::optional<grafik::Auftrag> a = g.auftragNehmen();
  ASSERT_TRUE(a);
  EXPECT_EQ(g.abbrechen(), "menu Grafik is hidden");
  EXPECT_TRUE(g.rechnet());
  l.labor.anhalten();
  EXPECT_FALSE(g.rechnet());
  a->ausfuehren()();  // stopped: reports nothing
  EXPECT_FALSE(g.seite().bild);
}

TEST(GedaechtnisLabor, TextWithoutSymbolsSaysSoAndRunsNoCompressor) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  l.labor.gedaechtnis().quelleSetzen("123 456 !?", kBuchstaben, "Ziffern");
  EXPECT_EQ(l.rechnen(), 1);
  EXPECT_EQ(l.g().hinweis, "Der Text enthält kein Symbol dieser Art.");
  EXPECT_FALSE(l.g().bild);
  EXPECT_FALSE(l.g().naehern);
  EXPECT_EQ(l.labor.gedaechtnis().neuZiehen(), "the text holds no symbol");
}

// A job that runs out of memory ends with a message instead of ending the program:
// counting a text too large for the memory left shows why there are no figures; the
// compressors not fitting (xz's preset 9 alone needs hundreds of MB) leave the table and
// say that only they are missing.
TEST(GedaechtnisLabor, OutOfMemoryInAJobIsShownAndThePageGoesOn) {
  // AddressSanitizer's own allocator ends the process when the address space is full,
  // instead of failing the allocation: running out of memory is tested without it.
  if (test::kMitSanitizern) GTEST_SKIP() << "out of memory ends a sanitized process";
  // A fresh process: what earlier tests left in the allocator does not change what fits.
  const std::string stil = testing::GTEST_FLAG(death_test_style);
  testing::GTEST_FLAG(death_test_style) = "threadsafe";
  EXPECT_EXIT(
      {
        Labor l;
        if (l.labor.seite(grafik::Seite::Gedaechtnis)) ::_exit(3);
        std::mt19937 z(5);
        std::string gross(17'000'000, 'a');  // 68 MB of symbol ids: above any arena
        for (char& c : gross) c = static_cast<char>('a' + z() % 26);
        l.labor.gedaechtnis().quelleSetzen(std::move(gross), kBuchstaben, "gross");
        if (!speicherBegrenzen(40 << 20)) ::_exit(2);
        l.rechnen();
        bool gut =
            !l.g().bild && l.g().hinweis == "Zu wenig Speicher für die Auswertung von gross.";
        std::fprintf(stderr, "hinweis: %s\n", l.g().hinweis.c_str());
        l.labor.gedaechtnis().quelleSetzen("abab abab", kBuchstaben, "klein");
        l.rechnen();
        // One page for every check: each modell() builds the page anew, so iterators
        // from two calls would belong to two copies of the table.
        const grafik::Gedaechtnisseite& seite = l.g();
        gut = gut && seite.bild && !seite.bild->vergleich.empty() &&
              std::none_of(seite.bild->vergleich.begin(), seite.bild->vergleich.end(),
                           [](const auto& v) { return v.kompressor; }) &&
              seite.stand == "Zu wenig Speicher für die Kompressoren." && seite.naehern &&
              !seite.rechnet;
        std::fprintf(stderr, "stand: %s; table %d, approximation %d, computing %d\n",
                     seite.stand.c_str(), seite.bild ? 1 : 0, seite.naehern ? 1 : 0,
                     seite.rechnet ? 1 : 0);
        ::_exit(gut ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  testing::GTEST_FLAG(death_test_style) = stil;
}

// While the compressors run the page shows a bar for each, from 0; gone when they are done.
TEST(GedaechtnisLabor, ABarPerCompressorWhileTheyRun) {
  Labor l;
  ASSERT_FALSE(l.labor.seite(grafik::Seite::Gedaechtnis));
  auto zaehlen = l.labor.auftragNehmen();
  zaehlen->ausfuehren()();
  EXPECT_TRUE(l.g().kompressoren.empty());  // due, not yet started
  auto komprimieren = l.labor.auftragNehmen();
  ASSERT_TRUE(komprimieren);
  ASSERT_EQ(l.g().kompressoren.size(), 3u);
  EXPECT_EQ(l.g().kompressoren[0], (grafik::Kompressorfortschritt{"zlib -9", 0}));
  EXPECT_EQ(l.g().kompressoren[1].name, "xz -9");
  EXPECT_EQ(l.g().kompressoren[2].name, "zstd -19");
  komprimieren->ausfuehren()();
  EXPECT_TRUE(l.g().kompressoren.empty());
  EXPECT_EQ(l.g().bild->vergleich.size(), 6u);
}

struct Ablehnung {
  std::string name;
  bool grafikGezeigt;
  std::function<grafik::Ablehnung(grafik::GrafikSitzung&)> befehl;
  std::string grund;
};

class Ablehnungen : public testing::TestWithParam<Ablehnung> {};

TEST_P(Ablehnungen, RefusedAndNothingChanges) {
  const Ablehnung& a = GetParam();
  Labor l(a.grafikGezeigt);
  l.labor.sofortRechnen(true);
  l.labor.alleSeitenPlanen();
  l.labor.sofortAusfuehren();
  const grafik::Gedaechtnisseite vorher = l.labor.alleSeiten().gedaechtnis;
  EXPECT_EQ(a.befehl(l.labor), a.grund);
  EXPECT_EQ(l.labor.alleSeiten().gedaechtnis, vorher);
}

INSTANTIATE_TEST_SUITE_P(
    GedaechtnisLabor, Ablehnungen,
    testing::Values(
        Ablehnung{"order below 0", true, [](auto& s) { return s.gedaechtnis().ordnung(-1); },
                  "ORDNUNG out of range 0 to 5"},
        Ablehnung{"order above 5", true, [](auto& s) { return s.gedaechtnis().ordnung(6); },
                  "ORDNUNG out of range 0 to 5"},
        Ablehnung{"length 0", true, [](auto& s) { return s.gedaechtnis().laenge(0); },
                  "LAENGE out of range 1 to 10000"},
        Ablehnung{"length above the page's", true,
                  [](auto& s) { return s.gedaechtnis().laenge(10001); },
                  "LAENGE out of range 1 to 10000"},
        Ablehnung{"seed negative", true, [](auto& s) { return s.gedaechtnis().saat(-1); },
                  "SAAT out of range 0 to 4294967295"},
        Ablehnung{"seed above 32 bits", true,
                  [](auto& s) { return s.gedaechtnis().saat(1LL << 32); },
                  "SAAT out of range 0 to 4294967295"},
        Ablehnung{"cancel with nothing running", true,
                  [](auto& s) { return s.gedaechtnis().abbrechen(); }, "nothing is being computed"},
        Ablehnung{"new draw with menu hidden", false,
                  [](auto& s) { return s.gedaechtnis().neuZiehen(); }, "menu Grafik is hidden"},
        Ablehnung{"cancel with menu hidden", false,
                  [](auto& s) { return s.gedaechtnis().abbrechen(); }, "menu Grafik is hidden"}),
    NachName{});

}  // namespace
}  // namespace el::test
