// The coding commands record their steps beside their work: replaying every step gives
// the words they built, and listening changes nothing they build.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "coding/codier_lauf.h"
#include "grafik/codebaum.h"
#include "grafik/kennzahlen.h"
#include "grafik/schritte.h"

namespace el::grafik {
namespace {

using test::CodierLauf;

struct Liste {
  std::string name;
  std::vector<float> p;
};

std::vector<Liste> listen() {
  std::vector<Liste> l{
      {".4 .3 .2 .1", {.4f, .3f, .2f, .1f}},
      {".4 .2 .2 .1 .1", {.4f, .2f, .2f, .1f, .1f}},
      {".3 .25 .2 .15 .1", {.3f, .25f, .2f, .15f, .1f}},
      {".25 .25", {.25f, .25f}},
      {".2 .1 .1", {.2f, .1f, .1f}},
      {".5 .5 and a billionth", {.5f, .5f, 1e-9f}},
  };
  for (const int n : {1, 2, 3, 4, 5, 6, 7, 12, 13, 100, 255, 256}) {
    l.push_back({"equal N = " + std::to_string(n),
                 std::vector<float>(static_cast<std::size_t>(n), 1.0f / static_cast<float>(n))});
  }
  std::vector<float> geo;
  for (int i = 0; i < 20; ++i) geo.push_back(std::ldexp(1.0f, -(i + 1)));
  l.push_back({"halving twenty", geo});
  return l;
}

TEST(MitschnittCodierung, ReplayGivesTheWordsAndListeningChangesNothing) {
  for (const auto& befehl : test::alleBefehle()) {
    for (const Liste& liste : listen()) {
      SCOPED_TRACE(std::string(befehl.name) + ", " + liste.name);
      CodierLauf ohne, mit;
      ohne.liste(liste.p);
      mit.liste(liste.p);
      befehl.befehl(ohne.s, ohne.v);
      Protokoll prot;
      {
        Mitschnitt m(mit.s, prot);
        befehl.befehl(mit.s, mit.v);
      }
      EXPECT_EQ(mit.s.Zeichen, ohne.s.Zeichen);
      EXPECT_EQ(mit.s.Reihe, ohne.s.Reihe);
      EXPECT_EQ(mit.s.CodeAufwand, ohne.s.CodeAufwand);
      EXPECT_EQ(mit.s.AnzeigeText, ohne.s.AnzeigeText);

      ASSERT_EQ(prot.zeilen.size(), liste.p.size());
      const std::vector<std::string> worte =
          replay(prot.schritte, prot.schritte.size(), prot.zeilen);
      for (std::size_t i = 0; i < prot.zeilen.size(); ++i) {
        EXPECT_EQ(worte[i], mit.s.Zeichen[static_cast<std::size_t>(prot.zeilen[i])][1]) << i;
      }

      // Every step gives each row at most one share, and the info fits the digits.
      for (const Schritt& sch : prot.schritte) {
        if (const auto* z = std::get_if<Zusammenlegung>(&sch.info)) {
          EXPECT_EQ(sch.stelle, Stelle::Vorne);
          std::size_t anzahl = 0;
          for (const auto& g : z->gruppen) anzahl += g.zeilen.size();
          EXPECT_EQ(sch.zuteilungen.size(), anzahl);
          EXPECT_EQ(z->gruppen.front().zeilen.front(), z->leiter);
        } else if (const auto* t = std::get_if<Teilung>(&sch.info)) {
          EXPECT_EQ(sch.zuteilungen.size(), static_cast<std::size_t>(t->ende - t->anfang));
          EXPECT_GT(t->schnitt, t->anfang);
          EXPECT_LE(t->schnitt, t->ende);
        } else {
          EXPECT_EQ(sch.stelle, Stelle::Hinten);
        }
      }

      const std::vector<Codezeile> z = gelisteteZeilen(mit.s);
      const int zweige = befehl.befehl == Huffmann3_Click ? 3 : 2;
      const Codebaum b = baueCodebaum(z, zweige);
      EXPECT_TRUE(b.istPraefixfrei);
      if (zweige == 2) {
        std::vector<std::string> w;
        for (const Codezeile& c : z) w.push_back(c.wort);
        EXPECT_EQ(berechneKennzahlen(z, 2).vollstaendig, test::vollstaendig(w));
      }
    }
  }
}

}  // namespace
}  // namespace el::grafik
