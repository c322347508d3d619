// The driver's `grafik` command: the picture model of the current state. For every code
// on lists of several sizes, with and without ties, it names a current code with the
// words of the report's coding column and as many steps as its construction has; before
// any coding command and once the list changes it names none.
#include <gtest/gtest.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "measures/beenden.h"
#include "measures/bericht.h"
#include "measures/formeln.h"
#include "measures/verteilung.h"
#include "support/antworten.h"
#include "support/fenster.h"
#include "text/konvertierung.h"

namespace el::test {
namespace {

using Json = nlohmann::json;

// The answers of a session in which every command runs.
std::vector<Json> alleLaufen(const std::string& sitzung) {
  const auto [out, status] = skript(sitzung);
  EXPECT_EQ(status, 0) << out;
  return test::antworten(out);
}

std::string zahl(double x) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, x, std::chars_format::general, 7);
  return std::string(b, r.ptr);
}

// N lines; the last value "1" takes the rest, so that the sum is exactly 1. Equal: 1/N
// each (ties everywhere); else p proportional to 1/rank.
std::string liste(int n, bool gleich) {
  double summe = 0;
  for (int i = 1; i <= n; ++i) summe += gleich ? 1.0 : 1.0 / i;
  std::string t;
  for (int i = 1; i <= n; ++i) {
    const double p = (gleich ? 1.0 : 1.0 / i) / summe;
    t += "S" + std::to_string(i) + "\t" + (i == n ? std::string("1") : zahl(p)) + "\r\n";
  }
  return t;
}

// The number of steps each construction takes on N symbols.
int schritteVon(const std::string& code, int n) {
  if (code == "Huffmann" || code == "Fano") return n - 1;  // one merge or split per inner node
  if (code == "Huffmann3") return n % 2 == 1 ? (n - 1) / 2 : n / 2;  // even N: one pair first
  if (code == "Lange_Baum") return n == 2 ? 1 : n;                   // one level per position
  if (code == "shannon1") return (n & (n - 1)) == 0 ? 1 : 2;         // prefixes, then last digit
  // shannon: one pass per group of 128 down to 4, and one to complete 2 to 4 leftovers.
  if (n <= 3) return 1;
  int gruppen = 0, rest = n;
  for (int k = 7; k >= 2; --k) {
    if (rest >= (1 << k)) {
      ++gruppen;
      rest -= 1 << k;
    }
  }
  return gruppen + (rest >= 2 ? 1 : 0);
}

// The value after the last TAB of the report line that starts with `anfang`.
double berichtsWert(const std::string& bericht, const std::string& anfang) {
  for (const std::string& z : zeilenVon(bericht)) {
    if (z.rfind(anfang, 0) == 0) return val(z.substr(z.rfind('\t') + 1));
  }
  ADD_FAILURE() << "no line " << anfang;
  return 0;
}

struct Fall {
  std::string code;
  int n;
  bool gleich;
  friend void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.code << " N = " << f.n << (f.gleich ? " equal" : " unequal");
  }
};

class GrafikCode : public testing::TestWithParam<Fall> {};

TEST_P(GrafikCode, NamesTheReportsWordsAndEveryStepUntilTheListChanges) {
  const Fall& f = GetParam();
  const std::vector<Json> a =
      alleLaufen(bereit(liste(f.n, f.gleich)) + "grafik\nclick " + f.code +
                 "\nget Anzeige\ngrafik\nclick Ausgabe\ngrafik\n" + "click Nutzen\n" +
                 tippe(liste(f.n, f.gleich)) + "click Übernehmen\ngrafik\n");
  ASSERT_EQ(a.size(), 5u);
  // Before any coding command: no code, no figures.
  EXPECT_TRUE(a[0]["code"].is_null());
  ASSERT_EQ(a[0]["verteilung"].size(), static_cast<std::size_t>(f.n));

  const std::string bericht = a[1]["text"];
  const Json& code = a[2]["code"];
  ASSERT_TRUE(code.is_object());
  EXPECT_EQ(code["art"], f.code);
  EXPECT_EQ(code["zweige"], f.code == "Huffmann3" ? 3 : 2);
  EXPECT_EQ(code["schritte"], schritteVon(f.code, f.n));

  // The words are the report's coding column, row by row in list order.
  const std::vector<std::string> zeilen = zeilenVon(bericht);
  ASSERT_EQ(code["worte"].size(), static_cast<std::size_t>(f.n));
  for (int i = 0; i < f.n; ++i) {
    const std::string& z = zeilen[static_cast<std::size_t>(i)];
    const Json& w = code["worte"][static_cast<std::size_t>(i)];
    EXPECT_EQ(z.substr(0, z.find('\t')), w["symbol"].get<std::string>()) << i;
    EXPECT_EQ(z.substr(z.rfind('\t') + 1), w["wort"].get<std::string>()) << i;
    EXPECT_EQ(a[2]["verteilung"][static_cast<std::size_t>(i)]["zeile"], w["zeile"]) << i;
  }
  // Entropy and mean length are the report's printed values.
  const Json& k = code["kennzahlen"];
  EXPECT_EQ(k["entropie"].get<double>(), berichtsWert(bericht, "Entropie = "));
  EXPECT_EQ(k["laenge"].get<double>(), berichtsWert(bericht, "Code-Aufwand = "));
  EXPECT_EQ(k["laenge_bit"].get<double>(), k["laenge"].get<double>());
  EXPECT_TRUE(k["praefixfrei"].get<bool>());
  // The long tree leaves the word of N - 1 zeros unused; a ternary code on an even count
  // has one node of two branches.
  const bool langerBaum = f.code == "Lange_Baum" && f.n > 2;
  const bool ternaerGerade = f.code == "Huffmann3" && f.n % 2 == 0;
  EXPECT_EQ(k["vollstaendig"].get<bool>(), !langerBaum && !ternaerGerade);
  if (f.code != "Huffmann3") {
    EXPECT_EQ(k["kraft"].get<double>(), langerBaum ? 1 - std::ldexp(1.0, -f.n) : 1.0);
  }

  // A report in another mode keeps the code; a new acceptance, even of the same list,
  // ends it.
  EXPECT_EQ(a[3]["code"], code);
  EXPECT_TRUE(a[4]["code"].is_null());
}

std::vector<Fall> faelle() {
  std::vector<Fall> f;
  for (const char* code : {"shannon1", "shannon", "Lange_Baum", "Fano", "Huffmann", "Huffmann3"}) {
    for (const int n : {2, 3, 4, 8, 100, 256}) {
      for (const bool gleich : {true, false}) f.push_back({code, n, gleich});
    }
  }
  return f;
}

INSTANTIATE_TEST_SUITE_P(JedeCodierung, GrafikCode, testing::ValuesIn(faelle()),
                         [](const testing::TestParamInfo<Fall>& i) {
                           return i.param.code + "_N" + std::to_string(i.param.n) +
                                  (i.param.gleich ? "_gleich" : "_ungleich");
                         });

// Each event that changes the list ends the current code; the others keep it.
struct Ereignis {
  std::string name;
  std::string befehle;
  bool bleibt;
  friend void PrintTo(const Ereignis& e, std::ostream* os) { *os << e.name; }
};

class GrafikAktuell : public testing::TestWithParam<Ereignis> {};

TEST_P(GrafikAktuell, OnlyAListChangeEndsTheCode) {
  const Ereignis& e = GetParam();
  const std::vector<Json> a =
      alleLaufen(bereit(liste(5, false)) + "click Fano\n" + e.befehle + "grafik\n");
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a.back()["code"].is_object(), e.bleibt) << a.back().dump();
}

INSTANTIATE_TEST_SUITE_P(
    Ereignisse, GrafikAktuell,
    testing::Values(Ereignis{"nichts", "", true}, Ereignis{"Ausgabe", "click Ausgabe\n", true},
                    Ereignis{"Bongard_Weiss", "click Bongard_Weiß\nscroll VScroll3 30\n", true},
                    Ereignis{"Texttemperatur", "click Texttemperatur\n", true},
                    Ereignis{"Nutzen", "click Nutzen\n", true},
                    Ereignis{"Feldgroesse", "click Feldgröße\n", true},
                    Ereignis{"Werte", "click Werte\n", false},
                    Ereignis{"Verteilung", "click Verteilung\n", false},
                    Ereignis{"Symbolanzahl", "click Feldgröße\nscroll VScroll1 9\n", false},
                    Ereignis{"Uebernehmen", "click Nutzen\nclick Übernehmen\n", false},
                    Ereignis{"neuer_Code", "click Werte\nclick Übernehmen\nclick Huffmann\n",
                             true}),
    [](const testing::TestParamInfo<Ereignis>& i) { return i.param.name; });

// Report mode 4: the fit with the report's temperature and correlation.
TEST(GrafikFit, OnlyInModeFourWithTheReportsValues) {
  const std::vector<Json> a = alleLaufen(
      bereit(verteilung({{"A", ".44"}, {"B", ".22"}, {"C", ".15"}, {"D", ".11"}, {"E", ".08"}})) +
      "grafik\nclick Texttemperatur\nget Anzeige\ngrafik\n"
      "click Auffälligkeit\ngrafik\n");
  ASSERT_EQ(a.size(), 4u);
  EXPECT_TRUE(a[0]["fit"].is_null());
  const std::string bericht = a[1]["text"];
  const Json& fit = a[2]["fit"];
  ASSERT_TRUE(fit.is_object());
  EXPECT_NEAR(fit["a"].get<double>(), 0.4490597, 1e-7);
  EXPECT_NEAR(fit["b"].get<double>(), -1.0365, 1e-4);
  EXPECT_EQ(fit["temperatur"].get<double>(), berichtsWert(bericht, "Texttemperatur ="));
  EXPECT_EQ(fit["r2"].get<double>(), berichtsWert(bericht, "Korrelation ="));
  EXPECT_TRUE(a[3]["fit"].is_null());
  // The terms of the distribution are the report's terms.
  EXPECT_EQ(a[2]["verteilung"][1]["term"].get<double>(),
            static_cast<double>(H(static_cast<double>(0.22f))));
}

TEST(GrafikBefehl, TakesNoArgumentsAndChangesNothing) {
  const SkriptErgebnis e = skript("grafik extra\ngrafik\nstate\n");
  EXPECT_EQ(e.status, 1);
  const SkriptErgebnis ohne = skript("state\n");
  EXPECT_NE(e.out.find("\"error\""), std::string::npos);
  EXPECT_EQ(e.out.substr(e.out.rfind('\n', e.out.size() - 2) + 1), ohne.out);
}

}  // namespace
}  // namespace el::test
