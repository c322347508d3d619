// The report along the user's road: accept by the input pane, "Beenden", mode commands,
// all through the driver's command loop.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/antworten.h"
#include "support/skript_lauf.h"

namespace el {
namespace {

// The answers of a session in which every command runs.
std::vector<nlohmann::json> alleLaufen(const std::string& sitzung) {
  const auto [out, status] = test::skript(sitzung);
  EXPECT_EQ(status, 0) << out;
  return test::antworten(out);
}

TEST(BerichtSkript, WorkedExamplesModes1And2) {
  const auto a = alleLaufen(test::bereit("A\t0.5\r\nB\t0.3\r\nC\t0.2\r\n") +
                            "get Anzeige\nget Label5\nclick Bongard_Weiß\nget Anzeige\n"
                            "get Label5\nget Abweich\n");
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0]["text"],
            "A\t .5\t .5\t .9420847\r\nB\t .3\t .5210897\t .9818212\r\n"
            "C\t .2\t .4643856\t .8749812\r\nEntropie = \t\t 1.485475\r\n"
            "maximale Entropie = \t 1.58496250072116\r\nSymbolanzahl = \t 3");
  EXPECT_EQ(a[0]["width"], 4575);
  EXPECT_EQ(a[1]["caption"], "Zeichen|Wahrscheinl.|    p*ld(p)     | Auffäligkeit");
  EXPECT_EQ(a[1]["width"], 4575);
  EXPECT_EQ(a[2]["text"],
            "A\t .5\t .5\t .5\t .5\r\nB\t .3\t .5210897\t .5377641\t .9340777\r\n"
            "C\t .2\t .4643856\t .4377641\t 1.016457\r\nEntropie = \t\t 1.485475\r\n"
            "maximale Entropie = \t 1.58496250072116\r\n"
            "Bongard-Weiß-Entropie =  2.450535\r\nSumme p(subj.) =\t 1.475528\r\n"
            "Symbolanzahl = \t 3");
  EXPECT_EQ(a[2]["width"], 5500);
  EXPECT_EQ(a[3]["caption"], "Zeichen|Wahrscheinl.|    p*ld(p)     |        q     |   q*ld(p)");
  EXPECT_EQ(a[3]["width"], 5500);
  EXPECT_EQ(a[4]["text"], " .25");
}

// A skipped line leaves an older probability in row 0; "Beenden" sums only the listed
// rows, so the entropy is that of .25 and .75.
TEST(BerichtSkript, BeendenIgnoresRowsOfSkippedLines) {
  const auto a = alleLaufen(test::bereit("A\t0.5\r\nB\t0.5\r\n") +
                            test::bereit("Kopf\r\nC\t0.25\r\nD\t0.75\r\n") + "get Anzeige\n");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]["text"],
            "D\t .75\t .3112781\t .5865008\r\nC\t .25\t .5\t .9420847\r\n"
            "Entropie = \t\t .8112781\r\nmaximale Entropie = \t 1\r\nSymbolanzahl = \t 2");
}

}  // namespace
}  // namespace el
