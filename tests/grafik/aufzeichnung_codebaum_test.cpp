// The coding commands record their steps beside their work: replaying every step gives
// the words they built, recording changes nothing they build, and the tree of the words
// holds one leaf per symbol with the figures of a direct computation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <variant>

#include "coding/codier_lauf.h"
#include "coding/schrittprotokoll.h"
#include "grafik/codebaum.h"
#include "grafik/kennzahlen.h"
#include "support/zeilenname.h"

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
  // Random distributions as an acceptance leaves them: positive, in descending order.
  std::mt19937 zufall(20261213);
  for (int k = 0; k < 12; ++k) {
    const int n = std::uniform_int_distribution<int>(1, 256)(zufall);
    std::vector<float> p(static_cast<std::size_t>(n));
    for (float& x : p) x = std::uniform_real_distribution<float>(0.001f, 1.0f)(zufall);
    float summe = 0;
    for (const float x : p) summe = summe + x;
    for (float& x : p) x = x / summe;
    std::sort(p.begin(), p.end(), std::greater<>());
    l.push_back({"random " + std::to_string(k + 1) + " N = " + std::to_string(n), p});
  }
  return l;
}

using el::Schritt;
using el::Schrittprotokoll;
using el::Stelle;
using el::Teilung;
using el::Zusammenlegung;

using MitProtokoll = void (*)(Sitzung&, View&, Schrittprotokoll&);
struct Befehl {
  const char* name;
  test::Befehl ohne;
  MitProtokoll mit;
};
const Befehl kBefehle[] = {
    {"shannon1", shannon1_Click, shannon1_Click},
    {"shannon", shannon_Click, shannon_Click},
    {"Lange_Baum", Lange_Baum_Click, Lange_Baum_Click},
    {"Fano", Fano_Click, Fano_Click},
    {"Huffmann", Huffmann_Click, Huffmann_Click},
    {"Huffmann3", Huffmann3_Click, Huffmann3_Click},
};

struct Fall {
  std::string name;
  Befehl befehl;
  Liste liste;
};
void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.name;
}

std::vector<Fall> faelle() {
  std::vector<Fall> f;
  for (const Befehl& befehl : kBefehle) {
    for (const Liste& liste : listen())
      f.push_back({std::string(befehl.name) + ", " + liste.name, befehl, liste});
  }
  return f;
}

class AufzeichnungCodierung : public testing::TestWithParam<Fall> {};

TEST_P(AufzeichnungCodierung, ReplayGivesTheWordsAndRecordingChangesNothing) {
  const Befehl& befehl = GetParam().befehl;
  const Liste& liste = GetParam().liste;
  CodierLauf ohne, mit;
  ohne.liste(liste.p);
  mit.liste(liste.p);
  befehl.ohne(ohne.s, ohne.v);
  Schrittprotokoll prot;
  prot.schritte.resize(3);  // left over from an earlier command: replaced
  befehl.mit(mit.s, mit.v, prot);
  EXPECT_EQ(mit.s.Zeichen, ohne.s.Zeichen);
  EXPECT_EQ(mit.s.Reihe, ohne.s.Reihe);
  EXPECT_EQ(mit.s.CodeAufwand, ohne.s.CodeAufwand);
  EXPECT_EQ(mit.s.AnzeigeText, ohne.s.AnzeigeText);

  ASSERT_EQ(prot.zeilen.size(), liste.p.size());
  const std::vector<std::string> worte = replay(prot, prot.schritte.size());
  for (std::size_t i = 0; i < prot.zeilen.size(); ++i) {
    EXPECT_EQ(worte[i], mit.s.Zeichen[static_cast<std::size_t>(prot.zeilen[i])][1]) << i;
  }

  // The record is compact: at most one step per symbol (N for the long tree), each
  // naming what happens, and the info fits the code.
  EXPECT_LE(prot.schritte.size(), std::max<std::size_t>(liste.p.size(), 2));
  for (const Schritt& sch : prot.schritte) {
    if (const auto* z = std::get_if<Zusammenlegung>(&sch.info)) {
      EXPECT_EQ(sch.stelle, Stelle::Vorne);
      EXPECT_GE(z->gruppen.size(), 2u);
      EXPECT_LE(z->gruppen.size(), 3u);
      EXPECT_EQ(z->gruppen.front().leiter, z->leiter);
    } else if (const auto* t = std::get_if<Teilung>(&sch.info)) {
      EXPECT_GT(t->schnitt, t->anfang);
      EXPECT_LE(t->schnitt, t->ende);
    } else {
      EXPECT_EQ(sch.stelle, Stelle::Hinten);
    }
  }

  const std::vector<Codezeile> z = gelisteteZeilen(mit.s);
  const int zweige = std::string_view(befehl.name) == "Huffmann3" ? 3 : 2;
  const Codebaum b = baueCodebaum(z, zweige);
  EXPECT_TRUE(b.istPraefixfrei);

  // Exactly one leaf per listed row, at the depth of its word length.
  ASSERT_EQ(b.knotenVon.size(), z.size());
  for (std::size_t i = 0; i < z.size(); ++i) {
    const Knoten& k = b.knoten[static_cast<std::size_t>(b.knotenVon[i])];
    EXPECT_EQ(k.tiefe, static_cast<int>(z[i].wort.size())) << i;
    EXPECT_TRUE(k.kinder.empty()) << i;
    EXPECT_EQ(k.zeilen, std::vector<int>{static_cast<int>(i)}) << i;
  }

  // The figures against a direct computation from the words the command left.
  double h = 0, l = 0, kraft = 0;
  for (const Codezeile& c : z) {
    const double p = c.p;
    if (p > 0) h -= p * std::log2(p);
    l += p * static_cast<double>(c.wort.size());
    kraft += std::pow(static_cast<double>(zweige), -static_cast<double>(c.wort.size()));
  }
  const Kennzahlen k = berechneKennzahlen(z, zweige);
  EXPECT_DOUBLE_EQ(k.entropie, h);
  EXPECT_DOUBLE_EQ(k.laengeZiffern, l);
  EXPECT_NEAR(k.kraftSumme, kraft, 1e-12);  // powers of 3 are not exact in binary
  EXPECT_NEAR(k.redundanz, l * std::log2(static_cast<double>(zweige)) - h, 1e-12);
  // Binary codes: the mean length is the report's Code-Aufwand.
  if (zweige == 2) {
    EXPECT_DOUBLE_EQ(k.laengeZiffern, mit.s.CodeAufwand);
  }
  if (zweige == 2) {
    std::vector<std::string> w;
    for (const Codezeile& c : z) w.push_back(c.wort);
    EXPECT_EQ(berechneKennzahlen(z, 2).vollstaendig, test::vollstaendig(w));
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, AufzeichnungCodierung, testing::ValuesIn(faelle()),
                         test::NachName{});

}  // namespace
}  // namespace el::grafik
