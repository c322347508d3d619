// "Aus Text …" through the session driver: the dialog's commands, its model in `grafik`,
// and "Übernehmen" entering the table by the program's own acceptance.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/antworten.h"
#include "support/skript_lauf.h"
#include "support/zeilenname.h"

namespace el {
namespace {

using nlohmann::json;

// A distribution accepted and "Beenden" clicked: the program takes entries again.
const std::string kBereit = test::bereit("a\t.5\r\nb\t1\r\n");

// Four answers come back: the three `grafik` models and the reply to `get`; the `austext` commands
// themselves answer nothing.
TEST(SkriptAusText, TableFollowsEveryCommandAndIsEntered) {
  const auto [out, status] = test::skript(kBereit +
                                          "austext text \"Abba\"\n"
                                          "grafik\n"
                                          "austext option klein an\n"
                                          "austext symbol paare\n"
                                          "grafik\n"
                                          "austext probe \"Buchstaben, Deutsch\"\n"
                                          "grafik\n"
                                          "austext probe eigener\n"
                                          "austext uebernehmen\n"
                                          "get Summe_w\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> a = test::antworten(out);
  ASSERT_EQ(a.size(), 4u);
  // Without the option klein, "Abba" counts A, b and a apart: three symbols, b twice out of four,
  // so its share is 2 / 4 = 0.5000 and it heads the table.
  const json& zeichen = a[0]["austext"];
  EXPECT_EQ(zeichen["tabelle"].size(), 3u);
  EXPECT_EQ(zeichen["tabelle"][0], json({{"symbol", "b"}, {"anzahl", "2"}, {"anteil", "0.5000"}}));
  EXPECT_EQ(zeichen["summe"], "3 Symbole, 4 gezählt");
  EXPECT_EQ(zeichen["uebernehmen"], true);
  const json& paare = a[1]["austext"];
  EXPECT_EQ(paare["symbol"], "Zeichenpaare");
  // The option klein set before the switch to pairs stays on in the pairs model.
  EXPECT_EQ(paare["optionen"]["klein"]["an"], true);
  EXPECT_EQ(paare["tabelle"].size(), 3u);  // ab bb ba
  // A sample replaces the typed text: the table's 27 rows come from the sample, and the option
  // klein is greyed.
  const json& probe = a[2]["austext"];
  EXPECT_EQ(probe["probe"], "Buchstaben, Deutsch");
  EXPECT_EQ(probe["tabelle"].size(), 27u);
  EXPECT_EQ(probe["optionen"]["klein"]["aktiv"], false);
  // Back to the typed text: its pairs, entered through the acceptance.
  EXPECT_EQ(a[3]["text"], "Summe =  1");
}

// A session that ends in one refused line, with the text of that refusal.
struct Abgelehnt {
  const char* name;
  std::string befehle;
  const char* meldung;
};

class SkriptAusTextAbgelehnt : public testing::TestWithParam<Abgelehnt> {};

// `grafik` is appended so that a model follows the refusal. The error must be the last-but-one
// answer, so the session ran on after it, and status 1 tells that some line was refused.
TEST_P(SkriptAusTextAbgelehnt, RefusedAndNothingChanges) {
  const auto [out, status] = test::skript(GetParam().befehle + "grafik\n");
  EXPECT_EQ(status, 1);
  const std::vector<json> a = test::antworten(out);
  ASSERT_GE(a.size(), 2u);
  EXPECT_EQ(a[a.size() - 2]["error"], GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(
    SkriptAusText, SkriptAusTextAbgelehnt,
    testing::Values(
        Abgelehnt{"enter_before_Beenden", "austext text \"ab\"\naustext uebernehmen\n",
                  "menu Grafik is hidden"},
        Abgelehnt{"enter_empty_table", kBereit + "austext uebernehmen\n", "the table is empty"},
        Abgelehnt{"unknown_sample", "austext probe \"Latein\"\n",
                  "NAME is none of \"Buchstaben, Deutsch\" or \"Buchstaben, Englisch\""},
        Abgelehnt{"unknown_kind", "austext symbol silben\n",
                  "KIND is none of zeichen, paare or woerter"},
        Abgelehnt{"greyed_for_words", "austext symbol woerter\naustext option buchstaben an\n",
                  "option buchstaben is greyed (a sample, or words)"},
        Abgelehnt{"nothing_being_read", "austext abbrechen\n", "no file is being read"},
        Abgelehnt{"text_not_json", "austext text abc\n", "TEXT is not one JSON string literal"}),
    test::NachName{});

// /dev/zero is no regular file. Reading it fails without refusing the command, so the status stays
// 0, and the only answer, the model, carries the reason and an empty table.
TEST(SkriptAusText, UnreadableFileShowsWhyInTheModel) {
  const auto [out, status] =
      test::skript("austext text \"ab\"\naustext datei \"/dev/zero\"\ngrafik\n");
  EXPECT_EQ(status, 0);
  const std::vector<json> a = test::antworten(out);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NE(a[0]["austext"]["fehler"].get<std::string>().find("keine gewöhnliche Datei"),
            std::string::npos);
  EXPECT_EQ(a[0]["austext"]["tabelle"].size(), 0u);
}

}  // namespace
}  // namespace el
