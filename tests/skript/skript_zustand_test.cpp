#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/skript_lauf.h"
#include "view/steuerelemente.h"

namespace el {
namespace {

using nlohmann::json;

// The driver's first `state` shows the layout table: every control and menu entry with
// exactly the fields of its kind.
TEST(SkriptZustand, InitialStateIsTheLayoutTable) {
  const auto [out, status] = test::skript("state\n");
  ASSERT_EQ(status, 0);
  const json st = json::parse(out);
  ASSERT_EQ(st.size(), static_cast<std::size_t>(kAnzahlCtl));
  for (const Steuerelement& s : steuerelemente()) {
    const std::string name(s.name);
    SCOPED_TRACE(name);
    EXPECT_TRUE(st.contains(name));
    if (!st.contains(name)) continue;
    const json& o = st[name];
    json erwartet;
    switch (s.kind) {
      case Kind::TextBox:
        erwartet = {{"kind", "textbox"},
                    {"shown", s.shownAtStart},
                    {"text", std::string(s.text)},
                    {"width", s.width}};
        break;
      case Kind::Label:
        erwartet = {{"kind", "label"},
                    {"shown", s.shownAtStart},
                    {"caption", std::string(s.text)},
                    {"width", s.width}};
        break;
      case Kind::ScrollBar:
        erwartet = {{"kind", "scrollbar"},
                    {"shown", s.shownAtStart},
                    {"value", s.value},
                    {"min", s.min},
                    {"max", s.max}};
        break;
      case Kind::Menu:
        erwartet = {{"kind", "menu"}, {"shown", s.shownAtStart}};
        break;
    }
    EXPECT_EQ(o, erwartet);
  }
}

// The texts and numbers the user sees at start, spelled out: blanks, umlauts, line ends.
TEST(SkriptZustand, InitialTextsAndVisibility) {
  const auto [out, status] = test::skript("state\n");
  ASSERT_EQ(status, 0);
  const json st = json::parse(out);
  const struct {
    const char* name;
    const char* feld;
    json wert;
  } faelle[] = {
      {"Wertändern", "text", "Eingabe,  Änderung\r\n"},
      {"Wert", "text", "10"},
      {"Text1", "text", "0.95"},
      {"Alphawert(1)", "text", "6.0395"},
      {"Label11", "caption", "Wert  wird automatisch übernommen"},
      {"Label12", "caption", "Nach Änderung erneut Eingabe aufrufen"},
      {"Label5", "caption", "Zeichen |Wahrscheinl.|    x*ld(x)     | Auffälligkeit"},
      {"Label2", "caption", "Zeichen | Wahrscheinlichkeit"},
      {"Übernehmen", "caption", "Übernehmen"},
      {"VScroll2", "min", -20},
      {"VScroll2", "value", 8},
      {"VScroll4", "min", 10},
      {"Anzeige", "width", 4575},
      {"Text2", "shown", true},
      {"Eingaben", "shown", true},
      {"Feldgröße", "shown", true},
      {"Spezielle", "shown", false},
      {"Codierungsart", "shown", false},
      {"Ausgabe", "shown", false},
      {"Grafik", "shown", false},
      {"Huffmann3", "shown", true},  // sub-entries are shown within their menu
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(st[f.name][f.feld], f.wert) << f.name << " " << f.feld;
  }
  int gezeigt = 0;
  for (const auto& [name, o] : st.items()) {
    if (o["kind"] != "menu" && o["shown"] == true) ++gezeigt;
  }
  EXPECT_EQ(gezeigt, 1);  // only Text2
}

// "Beenden" shows the picture window's menu entry with the other menus; its Click reaches
// no handler, so the driver accepts it and nothing changes.
TEST(SkriptZustand, GrafikShownByLabel4AndItsClickChangesNothing) {
  const auto [out, status] = test::skript(
      "click Nutzen\ntype Wertändern \"A\\t0.5\\r\\nB\\t0.5\\r\\n\"\nclick Übernehmen\n"
      "get Grafik\nclick Label4\nstate\nclick Grafik\nstate\n");
  ASSERT_EQ(status, 0) << out;
  std::vector<json> z;
  std::istringstream in(out);
  for (std::string zeile; std::getline(in, zeile);) z.push_back(json::parse(zeile));
  ASSERT_EQ(z.size(), 3u) << out;
  EXPECT_EQ(z[0]["shown"], false);
  EXPECT_EQ(z[1]["Grafik"], (json{{"kind", "menu"}, {"shown", true}}));
  EXPECT_EQ(z[2], z[1]);
}

}  // namespace
}  // namespace el
