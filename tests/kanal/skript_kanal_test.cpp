// `kanal` and `uebertrage` through the session driver: the answers, the input taken from
// the current list, the refusals that change nothing, and the same answer for the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/antworten.h"
#include "support/fenster.h"
#include "support/zeilenname.h"

namespace el {
namespace {

using nlohmann::json;

TEST(SkriptKanal, PresetAnswersCapacityAndFigures) {
  // The driver returns its output text and exit status; status 0 here goes with a script in which
  // no line was refused, while the refusal cases below expect 1.
  const auto [out, status] = test::skript("kanal bsc 0.11\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0]["kind"], "kanal");
  EXPECT_EQ(z[0]["eingaenge"], 2);
  EXPECT_EQ(z[0]["ausgaenge"], 2);
  // BSC(p) has capacity 1 - H(p); with p = 0.11, H(0.11) is about 0.49992, so the capacity is
  // about 0.50008.
  EXPECT_NEAR(z[0]["kapazitaet"].get<double>(), 0.50008, 5e-6);
  // The iterated capacity must agree with the closed-form value to 2e-9, and the mutual
  // information at the returned input must agree with it to 1e-8.
  EXPECT_NEAR(z[0]["geschlossen"].get<double>(), z[0]["kapazitaet"].get<double>(), 2e-9);
  EXPECT_EQ(z[0]["eingabe"].size(), 2u);
  EXPECT_GE(z[0]["iterationen"].get<int>(), 1);
  // No list was entered before this line, so the input comes from the computation and not from the
  // current list.
  EXPECT_FALSE(z[0]["eingabe_aus_liste"]);
  for (const char* f : {"HX", "HY", "HXY", "HXgY", "HYgX", "I"})
    EXPECT_TRUE(z[0]["info"].contains(f)) << f;
  EXPECT_NEAR(z[0]["info"]["I"].get<double>(), z[0]["kapazitaet"].get<double>(), 1e-8);
}

TEST(SkriptKanal, CurrentListIsTheInputAndTheChannelIsKept) {
  const auto [out, status] = test::skript(
      "kanal bec 0.5\n"
      "click Nutzen\n"
      "type Wertändern \"A\\t.25\\r\\nB\\t1\\r\\n\"\n"
      "click Übernehmen\n"
      "kanal\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_FALSE(z[0]["eingabe_aus_liste"]);
  EXPECT_TRUE(z[1]["eingabe_aus_liste"]);
  EXPECT_EQ(z[1]["name"], "BEC(\u03B5 = 0.5)");
  // I = (1 - ε) H(.75, .25)
  EXPECT_NEAR(z[1]["info"]["I"].get<double>(), 0.5 * 0.8112781244591328, 1e-12);
  // BEC has two inputs and three outputs: the two bits and the erasure.
  EXPECT_EQ(z[1]["ausgaenge"], 3);
}

TEST(SkriptKanal, MatrixInTheProgramsSyntax) {
  // The C++ escapes leave \t and \r\n inside a quoted JSON string literal, and the driver decodes
  // them into real tabs and row breaks.
  const auto [out, status] = test::skript(
      "kanal matrix \"1\\t0\\r\\n0\\t1\\r\\n.5\\t.5\"\n"
      "kanal symmetrisch 4 0\n"
      "kanal z .5\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0]["eingaenge"], 3);
  // Two noiseless rows already carry 1 bit; the third row, .5/.5, adds nothing, so its input
  // weight is 0.
  EXPECT_NEAR(z[0]["kapazitaet"].get<double>(), 1, 2e-9);
  EXPECT_EQ(z[0]["eingabe"][2].get<double>(), 0);  // the useless input
  // The matrix has no closed-form capacity, so geschlossen is null.
  EXPECT_TRUE(z[0]["geschlossen"].is_null());
  // symmetrisch 4 0 is noiseless with four symbols, so its capacity is log2 4 = 2.
  EXPECT_NEAR(z[1]["kapazitaet"].get<double>(), 2, 2e-9);
  // For Z(p) the capacity is log2(1 + (1-p) p^(p/(1-p))); with p = .5 this is log2(1 + .5 · .5) =
  // log2(1.25).
  EXPECT_NEAR(z[2]["kapazitaet"].get<double>(), std::log2(1.25), 2e-9);
}

// name labels the case through NachName, befehl is the refused script line, and meldung is the
// exact error text expected.
struct Ablehnung {
  std::string name;
  std::string befehl;
  std::string meldung;
};

class SkriptKanalAbgelehnt : public ::testing::TestWithParam<Ablehnung> {};

// Each refusal is one error line; the channel set before stays current.
TEST_P(SkriptKanalAbgelehnt, OneErrorLineAndNothingChanged) {
  // A valid channel comes first, then the refused line, then a bare kanal, so that the third
  // answer shows the state after the refusal.
  const auto [out, status] = test::skript("kanal bsc 0.2\n" + GetParam().befehl + "\nkanal\n");
  EXPECT_EQ(status, 1);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[1]["error"], GetParam().meldung);
  // The refused command is always the script's second line.
  EXPECT_EQ(z[1]["line"], 2);
  // Identical first and third answers show that the refusal left the BSC(0.2) current.
  EXPECT_EQ(z[2], z[0]);
}

// The row has 17 entries joined by escaped tabs so that it fits inside the JSON literal; unlike
// zeile in the matrix test it has no row break.
std::string siebzehnSpalten() {
  std::string z = "1";
  for (int i = 1; i < 17; ++i) z += "\\t0";
  return z;
}

// SAAT 4294967296 is 2^32, one past the largest value allowed. Repetition length 4 fails because
// it is even. The kanalliste case is refused by the menu state, not by the channel.
INSTANTIATE_TEST_SUITE_P(
    Kanal, SkriptKanalAbgelehnt,
    ::testing::Values(
        Ablehnung{"P above 1", "kanal bsc 1.5", "P is no number between 0 and 1"},
        Ablehnung{"P negative", "kanal z -0.1", "P is no number between 0 and 1"},
        Ablehnung{"P text", "kanal bec halb", "P is no number between 0 and 1"},
        Ablehnung{"P missing", "kanal bsc", "usage: kanal bsc P"},
        Ablehnung{"Q below 2", "kanal symmetrisch 1 0.1", "Q is no whole number from 2 to 16"},
        Ablehnung{"Q above 16", "kanal symmetrisch 17 0.1", "Q is no whole number from 2 to 16"},
        Ablehnung{"unknown preset", "kanal gauss 0.1",
                  "usage: kanal bsc P | bec E | z P | symmetrisch Q P | matrix \"ROWS\""},
        Ablehnung{"row sum", "kanal matrix \"1\\t0\\r\\n0.5\\t0.6\"",
                  "Zeile 2: Summe =  1.1 Fehler!"},
        Ablehnung{"negative entry", "kanal matrix \"-1\\t2\"",
                  "Zeile 1: Eintrag 1 = -1 liegt nicht zwischen 0 und 1."},
        Ablehnung{"text entry", "kanal matrix \"a\\tb\"",
                  "Zeile 1: Eintrag 1 \u00BBa\u00AB ist keine Zahl."},
        Ablehnung{"17 columns", "kanal matrix \"" + siebzehnSpalten() + "\"",
                  "Zeile 1: 17 Spalten, h\u00F6chstens 16 Ausg\u00E4nge."},
        Ablehnung{"ROWS not JSON", "kanal matrix 1\\t0", "ROWS is not one JSON string literal"},
        Ablehnung{"BITS other characters", "uebertrage ohne 0.1 1 \"0120\"",
                  "BITS holds characters other than 0 and 1"},
        Ablehnung{"unknown code", "uebertrage wiederholung4 0.1 1 \"0\"",
                  "usage: uebertrage ohne|wiederholung3|wiederholung5|hamming74 P SAAT \"BITS\""},
        Ablehnung{"transmission P", "uebertrage ohne 2 1 \"0\"", "P is no number between 0 and 1"},
        Ablehnung{"SAAT too large", "uebertrage ohne 0.1 4294967296 \"0\"",
                  "SAAT is no whole number from 0 to 4294967295"},
        Ablehnung{"sende repetition 4", "sende wiederholung4 0.1 1",
                  "N is no odd length from 3 to 9"},
        Ablehnung{"sende unknown code", "sende golay 0.1 1",
                  "usage: sende ohne|wiederholungN|hamming74 [P] SAAT"},
        Ablehnung{"sende without SAAT", "sende ohne",
                  "usage: sende ohne|wiederholungN|hamming74 [P] SAAT"},
        Ablehnung{"sende SAAT text", "sende ohne eins",
                  "SAAT is no whole number from 0 to 4294967295"},
        Ablehnung{"sende P", "sende ohne -0.5 1", "P is no number between 0 and 1"},
        Ablehnung{"kanalliste before Beenden", "kanalliste", "menu Grafik is hidden"}),
    test::NachName{});

// Both a bare kanal and no channel set give an error line and status 1.
TEST(SkriptKanal, NoChannelYet) {
  const auto [out, status] = test::skript("kanal\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(test::antworten(out)[0]["error"],
            "no channel yet: usage: kanal bsc|bec|z|symmetrisch|matrix ...");
}

// Sending the same command twice must give equal answers, which shows the seeded channel draws the
// same flips each time. The 19 data bits fill five Hamming blocks with one fill bit, so 35 bits
// are sent.
TEST(SkriptKanal, TransmissionAnswerIsStoredAndRepeatable) {
  const std::string befehl = "uebertrage hamming74 0.2 2026 \"1011001110001111010\"\n";
  const auto [out, status] =
      test::skript(befehl + befehl + "uebertrage wiederholung3 0 5 \"01\"\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0], z[1]);
  EXPECT_EQ(z[0]["kind"], "uebertragung");
  EXPECT_EQ(z[0]["gesendet"], "01100111000011111000011111111001100");
  EXPECT_EQ(z[0]["empfangen"], "01100101010001111100011111110001110");
  EXPECT_EQ(z[0]["decodiert"], "1011110110001111011");
  EXPECT_EQ(z[0]["kippungen"], 6);
  EXPECT_EQ(z[0]["korrigiert"], 4);
  EXPECT_EQ(z[0]["restfehler"], 4);
  // With p = 0, each bit of "01" is sent three times unchanged, giving 000111, and decodes back to
  // 01.
  EXPECT_EQ(z[2]["gesendet"], "000111");
  EXPECT_EQ(z[2]["decodiert"], "01");
}

// The channel lives in the lab session: `grafik` shows on the page Kanal the channel
// `kanal` set, `sende` sends the message through it (the older form with P through BSC(P),
// which then is the channel shown), and `kanalliste` enters the achieving input as the list.
TEST(SkriptKanal, ChannelSharedWithThePageKanal) {
  // The first sende uses the older form with P, so the channel is BSC(0). The second sende has no
  // P and uses the Z(0.5) set just before it. kanalliste then writes the achieving input into the
  // list.
  const auto [out, status] = test::skript(
      "click Nutzen\n"
      "type Wertändern \"a\\t.5\\r\\nb\\t.25\\r\\nc\\t1\\r\\n\"\n"
      "click Übernehmen\n"
      "click Label4\n"
      "click Huffmann\n"
      "nachricht \"abcab\"\n"
      "sende wiederholung3 0 9\n"
      "seite Kanal\n"
      "grafik\n"
      "kanal z 0.5\n"
      "sende wiederholung5 9\n"
      "grafik\n"
      "kanalliste\n"
      "kanal\n");
  EXPECT_EQ(status, 0) << out;
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 5u) << out;  // nachricht, grafik, kanal, grafik, kanal
  const json& bsc = z[1]["seiten"]["Kanal"];
  EXPECT_EQ(bsc["kanal"]["name"], "BSC(p = 0)");
  EXPECT_EQ(bsc["sende"]["code"], "wiederholung3");
  EXPECT_EQ(bsc["sendung"]["gesendet"], 3 * 8);  // "abcab": 1+2+2+1+2 digits, each sent 3 times
  EXPECT_EQ(bsc["sendung"]["restfehler"], 0);
  // Repetition 3 has rate 1/3, and BSC(0) has capacity 1.
  EXPECT_EQ(bsc["sendung"]["coderate"], "Coderate R = 0.3333 < C = 1.000");
  const json& k = z[3]["seiten"]["Kanal"];
  EXPECT_EQ(k["kanal"]["name"], z[2]["name"]);
  EXPECT_EQ(k["kanal"]["kapazitaet"], z[2]["kapazitaet"]);
  EXPECT_EQ(k["sende"]["code"], "wiederholung5");
  // The same five symbols, each sent five times.
  EXPECT_EQ(k["sendung"]["gesendet"], 5 * 8);
  // One C on the page: the channel's, Z(0.5) with ld(5/4).
  EXPECT_EQ(k["sendung"]["coderate"], "Coderate R = 0.2000 < C = 0.3219");
  EXPECT_TRUE(k["uebernehmen"]);
  // The list is now the achieving input (0.6, 0.4) and so the channel's input.
  EXPECT_TRUE(z[4]["eingabe_aus_liste"]);
  EXPECT_NEAR(z[4]["info"]["I"].get<double>(), std::log2(1.25), 1e-6);
}

// Shared prefix for the tests below: it enters a three-symbol list, builds the Huffmann code, sets
// a long message and opens the page Kanal. It sets no channel.
const std::string kMitNachricht =
    "click Nutzen\n"
    "type Wertändern \"a\\t.5\\r\\nb\\t.25\\r\\nc\\t1\\r\\n\"\n"
    "click Übernehmen\n"
    "click Label4\n"
    "click Huffmann\n"
    "nachricht \"abcabcabcabcabcabcabcabcabcabcabcabcabcabcabcabc\"\n"
    "seite Kanal\n";

// Through BEC the bits arrive erased, never flipped; the code fills them where it can, and a
// decoded bit is wrong only where it had to be guessed.
TEST(SkriptKanal, SentThroughBecErasuresDecodedAsErasures) {
  // Hamming(7,4) over BEC(0.3): the rate 4/7 is 0.5714, and the capacity 1 - 0.3 is 0.7000.
  const auto [out, status] = test::skript(kMitNachricht +
                                          "kanal bec 0.3\n"
                                          "sende hamming74 4\n"
                                          "grafik\n");
  EXPECT_EQ(status, 0) << out;
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 3u) << out;
  const json& s = z[2]["seiten"]["Kanal"]["sendung"];
  // A null hinweis means the page sent without a notice.
  EXPECT_TRUE(s["hinweis"].is_null());
  EXPECT_EQ(s["kippungen"], 0);
  EXPECT_GT(s["loeschungen"].get<int>(), 0);
  // Only guessed bits can decode wrong, so there are no more residual errors than guesses.
  EXPECT_LE(s["restfehler"].get<int>(), s["geraten"].get<int>());
  std::vector<std::string> namen;
  for (const json& k : s["kennzahlen"]) namen.push_back(k["name"]);
  // The figures appear in this fixed order, including the erasure and guess counts.
  EXPECT_EQ(namen, (std::vector<std::string>{
                       "gekippte Bits", "ausgel\u00F6schte Bits", "korrigierte Bits",
                       "geratene Bits (nicht aufl\u00F6sbar)", "falsch decodierte Bl\u00F6cke",
                       "Restfehler (Bits)", "falsche Symbole"}));
  EXPECT_EQ(s["coderate"], "Coderate R = 0.5714 < C = 0.7000");
}

// A channel that is not binary carries no bits: the page says so and sends nothing.
TEST(SkriptKanal, TransmissionNeedsABinaryChannel) {
  // The first grafik comes before any kanal, so the page reports that no channel exists. The
  // second follows a three-symbol channel.
  const auto [out, status] = test::skript(kMitNachricht +
                                          "grafik\n"
                                          "kanal symmetrisch 3 0.1\n"
                                          "grafik\n");
  EXPECT_EQ(status, 0) << out;
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 4u) << out;
  EXPECT_EQ(z[1]["seiten"]["Kanal"]["sendung"]["hinweis"],
            "Noch kein Kanal: oben einen w\u00E4hlen.");
  const json& s = z[3]["seiten"]["Kanal"]["sendung"];
  EXPECT_EQ(s["hinweis"],
            "Die \u00DCbertragung braucht einen bin\u00E4ren Kanal (BSC, BEC, Z-Kanal oder eine "
            "2 \u00D7 2-Matrix); symmetrischer Kanal(q = 3, p = 0.1) ist keiner.");
  // With a channel that is not binary, no bit is sent.
  EXPECT_EQ(s["gesendet"], 0);
}

// -0 is 0: in the name and in the matrix.
TEST(SkriptKanal, MinusZeroIsWrittenZero) {
  // Each kanal line gives -0 in a different spelling. grafik then shows the matrix channel, which
  // is still current.
  const auto [out, status] = test::skript(
      "click Nutzen\n"
      "type Wertändern \"a\\t.5\\r\\nb\\t1\\r\\n\"\n"
      "click Übernehmen\n"
      "click Label4\n"
      "kanal bsc -0\n"
      "kanal bec -0.0\n"
      "kanal matrix \"-0\\t1\\r\\n1\\t-0\"\n"
      "seite Kanal\n"
      "grafik\n");
  EXPECT_EQ(status, 0) << out;
  const std::vector<json> z = test::antworten(out);
  ASSERT_EQ(z.size(), 4u) << out;
  EXPECT_EQ(z[0]["name"], "BSC(p = 0)");
  EXPECT_EQ(z[1]["name"], "BEC(\u03B5 = 0)");
  // dump writes the zeros as 0.0; a sign kept on them would show as -0.0.
  EXPECT_EQ(z[3]["seiten"]["Kanal"]["kanal"]["matrix"].dump(), "[[0.0,1.0],[1.0,0.0]]");
  // The substring check covers the three kanal answers and the page, so no value anywhere may be
  // written with a minus sign before a zero.
  for (const json& j : {z[0], z[1], z[2], z[3]["seiten"]["Kanal"]}) {
    EXPECT_EQ(j.dump().find("-0"), std::string::npos) << j.dump();
  }
}

}  // namespace
}  // namespace el
