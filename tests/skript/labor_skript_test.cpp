// The driver's commands of the window Grafik: a lesson replayed as a student clicks it,
// with `grafik` showing every page after each command, and the refusals of the lab's
// commands.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/antworten.h"
#include "support/skript_lauf.h"
#include "support/zeilenname.h"

namespace el {
namespace {

using nlohmann::json;

const std::string kAchtGleiche = test::bereit(
    "A\t.125\r\nB\t.125\r\nC\t.125\r\nD\t.125\r\nE\t.125\r\nF\t.125\r\nG\t.125\r\nH\t1\r\n");

// Huffman on 8 equal symbols step by step: every step has its number and its sentence,
// step 0 included, and the page in front is named as its tab.
TEST(SkriptLabor, HuffmanReplayedStepByStep) {
  std::string sitzung = kAchtGleiche + "seite Codebaum\nclick Huffmann\nschritt 0\ngrafik\n";
  for (int k = 1; k <= 7; ++k) sitzung += "schritt vor\ngrafik\n";
  sitzung += "schritt zurueck\ngrafik\nschritt alle\ngrafik\n";
  const auto [out, status] = test::skript(sitzung);
  EXPECT_EQ(status, 0) << out;
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 10u);
  const int erwartet[] = {0, 1, 2, 3, 4, 5, 6, 7, 6, 7};
  for (std::size_t i = 0; i < z.size(); ++i) {
    EXPECT_EQ(z[i]["seite"], "Codebaum");
    EXPECT_EQ(z[i]["code"]["schritte"], 7);
    EXPECT_EQ(z[i]["code"]["schritt"]["nummer"], erwartet[i]) << i;
    EXPECT_FALSE(z[i]["code"]["schritt"]["satz"].get<std::string>().empty()) << i;
    EXPECT_EQ(z[i]["seiten"]["Codebaum"]["knoepfe"]["vor"], erwartet[i] < 7) << i;
    EXPECT_EQ(z[i]["seiten"]["Codebaum"]["knoepfe"]["zurueck"], erwartet[i] > 0) << i;
  }
  EXPECT_EQ(z[1]["code"]["schritt"]["satz"],
            "0.1250 (0) und 0.1250 (1) werden zu 0.2500 zusammengelegt.");
}

// A message read back with a wrong digit, a read step chosen, then an "Aus Text" table
// and an extension entered: `grafik` shows each page's state after every command.
TEST(SkriptLabor, MessageTableAndExtension) {
  const auto [out, status] = test::skript(test::bereit("A\t.5\r\nB\t.25\r\nC\t1\r\n") +
                                          "click Huffmann\n"
                                          "seite Nachricht\n"
                                          "nachricht \"ABCA\"\n"
                                          "decodiere \"0102\"\n"
                                          "leseschritt 1\n"
                                          "grafik\n"
                                          "bild\n"
                                          "vontext zeichen \"abba\"\n"
                                          "grafik\n"
                                          "seite Erweiterung\n"
                                          "kwahl 3\n"
                                          "grafik\n"
                                          "erweiterung 3\n"
                                          "grafik\n");
  EXPECT_EQ(status, 1) << out;  // "bild" on the page Nachricht is refused
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 7u);
  const json& nachricht = z[2]["seiten"]["Nachricht"];
  EXPECT_EQ(z[2]["seite"], "Nachricht");
  EXPECT_EQ(nachricht["nachricht"], "ABCA");
  EXPECT_EQ(nachricht["gelesen"], "0102");
  EXPECT_EQ(nachricht["leseschritt"], 1);
  EXPECT_FALSE(nachricht["fehler"].is_null());
  // The path of the first word read is drawn in the tree: the digits it began with.
  const std::string pfad = z[2]["seiten"]["Codebaum"]["pfad"];
  EXPECT_FALSE(pfad.empty());
  EXPECT_EQ(std::string("0102").rfind(pfad, 0), 0u) << pfad;
  EXPECT_EQ(z[2]["bild"], nullptr);
  EXPECT_EQ(z[3], json({{"error", "page Nachricht has no picture"}, {"line", 11}}));
  // The table of "abba": a new list, no code, the read step gone.
  EXPECT_EQ(z[4]["verteilung"].size(), 2u);
  EXPECT_EQ(z[4]["code"], nullptr);
  EXPECT_EQ(z[4]["seiten"]["Nachricht"]["aktiv"], false);
  EXPECT_EQ(z[5]["seiten"]["Erweiterung"]["k"], 3);
  EXPECT_EQ(z[5]["seiten"]["Erweiterung"]["erweitern"], true);
  EXPECT_EQ(z[5]["seite"], "Erweiterung");
  EXPECT_EQ(z[6]["verteilung"].size(), 8u);
  EXPECT_EQ(z[6]["seiten"]["Erweiterung"]["hoechstes_k"], 2);
}

// Regression: a symbol of probability 1 printed "term": -0.0.
TEST(SkriptLabor, TermOfProbabilityOneIsZero) {
  const auto [out, status] =
      test::skript("click Nutzen\ntype Wertändern \"x\\t1\\r\\n\"\nclick Übernehmen\ngrafik\n");
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("\"term\":0.0"), std::string::npos) << out;
  EXPECT_EQ(out.find("-0.0"), std::string::npos) << out;
}

// The page "Gedächtnis" in the driver: its jobs run at once, the approximation follows
// its controls, and "neu" draws with the next seed; the same seed gives the same text.
TEST(SkriptLabor, MemoryPageApproximation) {
  const auto [out, status] = test::skript(kAchtGleiche +
                                          "seite Gedächtnis\n"
                                          "gedaechtnisseite ordnung 2\n"
                                          "gedaechtnisseite laenge 40\n"
                                          "gedaechtnisseite saat 5\n"
                                          "grafik\n"
                                          "gedaechtnisseite neu\n"
                                          "grafik\n"
                                          "gedaechtnisseite saat 5\n"
                                          "grafik\n");
  EXPECT_EQ(status, 0) << out;
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 3u) << out;
  const json& g = z[0]["seiten"]["Gedächtnis"];
  EXPECT_EQ(z[0]["seite"], "Gedächtnis");
  EXPECT_EQ(z[0]["bild"], "Gedächtnis");
  EXPECT_EQ(g["rechnet"], false);
  EXPECT_EQ(g["zeilen"].size(), 9u);
  EXPECT_EQ(g["vergleich"].size(), 6u);
  EXPECT_EQ(g["naeherung"]["ordnung"], 2);
  EXPECT_EQ(g["naeherung"]["aktiv"], true);
  EXPECT_EQ(z[1]["seiten"]["Gedächtnis"]["naeherung"]["saat"], 6);
  EXPECT_NE(z[1]["seiten"]["Gedächtnis"]["naeherung"]["text"], g["naeherung"]["text"]);
  EXPECT_EQ(z[2]["seiten"]["Gedächtnis"]["naeherung"]["text"], g["naeherung"]["text"]);
}

struct Ablehnung {
  const char* name;
  std::string vorher;
  std::string befehl;
  std::string meldung;
};

class LaborAbgelehnt : public testing::TestWithParam<Ablehnung> {};

TEST_P(LaborAbgelehnt, OneErrorLineAndTheSameModel) {
  const Ablehnung& a = GetParam();
  const auto [out, status] = test::skript(a.vorher + "grafik\n" + a.befehl + "\ngrafik\n");
  EXPECT_EQ(status, 1);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 3u) << out;
  EXPECT_EQ(z[1]["error"], a.meldung);
  EXPECT_EQ(z[0], z[2]);
}

const std::string kMitCode = kAchtGleiche + "click Huffmann\n";

INSTANTIATE_TEST_SUITE_P(
    SkriptLabor, LaborAbgelehnt,
    testing::Values(
        Ablehnung{"page before Beenden", "", "seite Codebaum", "menu Grafik is hidden"},
        Ablehnung{"unknown page", kAchtGleiche, "seite Baum",
                  "NAME is none of Verteilung, Codebaum, Erweiterung, Nachricht, Kompression, "
                  "Gedächtnis, Kanal"},
        Ablehnung{"page without name", kAchtGleiche, "seite", "usage: seite NAME"},
        Ablehnung{"step without code", kAchtGleiche, "schritt vor", "no current code"},
        Ablehnung{"step word unknown", kMitCode, "schritt weiter",
                  "usage: schritt vor|zurueck|alle|N"},
        Ablehnung{"step beyond", kMitCode, "schritt 8", "N out of range 0 to 7"},
        Ablehnung{"step on at the end", kMitCode, "schritt vor", "already at the last step"},
        Ablehnung{"read step without digits", kMitCode, "leseschritt 1", "no digits read"},
        Ablehnung{"read step not a number", kMitCode, "leseschritt x", "N is not a whole number"},
        Ablehnung{"k too large", kAchtGleiche, "kwahl 3", "K out of range 2 to 2"},
        Ablehnung{"picture with arguments", kAchtGleiche, "bild 1", "bild takes no arguments"},
        Ablehnung{"approximation order beyond", kAchtGleiche, "gedaechtnisseite ordnung 6",
                  "ORDNUNG out of range 0 to 5"},
        Ablehnung{"approximation length not a number", kAchtGleiche, "gedaechtnisseite laenge x",
                  "the value is not a whole number"},
        Ablehnung{"memory page word unknown", kAchtGleiche, "gedaechtnisseite weiter",
                  "usage: gedaechtnisseite ordnung K|laenge N|saat S|neu|abbrechen"},
        Ablehnung{"memory page cancel with nothing running", kAchtGleiche,
                  "gedaechtnisseite abbrechen", "nothing is being computed"},
        Ablehnung{"approximation before Beenden", "", "gedaechtnisseite neu",
                  "menu Grafik is hidden"}),
    test::NachName{});

}  // namespace
}  // namespace el
