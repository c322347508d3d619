// The driver's list of commands against the loop and against the fuzzing: every listed
// command is known to the loop, and the session fuzz target's dictionary and seed corpus
// hold each of them, so a new command without fuzzing fails here.
#include "skript/befehle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "skript/skript.h"
#include "support/antworten.h"
#include "support/skript_lauf.h"
#include "support/zeilenname.h"

#ifndef EL_QUELLEN
#error "EL_QUELLEN (the source tree) must be defined by the build"
#endif

namespace el {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzz = fs::path(EL_QUELLEN) / "fuzz";

// The entries of a libFuzzer dictionary: one quoted string a line, with \xHH, \\ and \"
// escapes, optionally after a name and '='; # starts a comment.
std::vector<std::string> woerterbuch(const fs::path& datei) {
  std::ifstream in(datei);
  std::vector<std::string> eintraege;
  for (std::string z; std::getline(in, z);) {
    const std::size_t anfang = z.find('"');
    if (z.empty() || z.front() == '#' || anfang == std::string::npos) continue;
    std::string e;
    for (std::size_t i = anfang + 1; i < z.size() && z[i] != '"'; ++i) {
      if (z[i] == '\\' && i + 1 < z.size()) {
        if (z[i + 1] == 'x' && i + 3 < z.size()) {
          e += static_cast<char>(std::stoi(z.substr(i + 2, 2), nullptr, 16));
          i += 3;
        } else {
          e += z[++i];
        }
      } else {
        e += z[i];
      }
    }
    eintraege.push_back(e);
  }
  return eintraege;
}

// Each seed session with the driver's answers, run once for all rows.
struct Saat {
  std::string name;
  std::string sitzung;
  std::string out;
};

const std::vector<Saat>& saaten() {
  static const std::vector<Saat> s = [] {
    std::vector<Saat> r;
    for (const auto& datei : fs::directory_iterator(kFuzz / "corpus" / "skript")) {
      std::ifstream in(datei.path(), std::ios::binary);
      std::string sitzung{std::istreambuf_iterator<char>(in), {}};
      std::string out = test::laufen(sitzung).out;
      r.push_back({datei.path().filename(), std::move(sitzung), std::move(out)});
    }
    return r;
  }();
  return s;
}

// The numbers of the lines whose first word is `name` and that the driver did not refuse.
std::vector<std::size_t> gelaufen(const Saat& saat, std::string_view name) {
  const std::string& sitzung = saat.sitzung;
  std::vector<std::size_t> zeilen;
  std::istringstream in(sitzung);
  std::size_t n = 0;
  for (std::string z; std::getline(in, z);) {
    ++n;
    const std::size_t a = z.find_first_not_of(" \t\r\v\f");
    if (a == std::string::npos) continue;
    const std::size_t e = z.find_first_of(" \t\r", a);
    if (z.substr(a, e == std::string::npos ? e : e - a) == name) zeilen.push_back(n);
  }
  for (const auto& j : test::antworten(saat.out)) {
    if (j.contains("error")) std::erase(zeilen, j["line"].get<std::size_t>());
  }
  return zeilen;
}

class BefehlImFuzzing : public testing::TestWithParam<Befehl> {};

TEST_P(BefehlImFuzzing, DictionaryHoldsIt) {
  const std::string name(GetParam().name);
  bool gefunden = false;
  for (const std::string& e : woerterbuch(kFuzz / "skript.dict")) {
    if (e.rfind(name, 0) == 0 &&
        (e.size() == name.size() || e[name.size()] == ' ' || e[name.size()] == '\n'))
      gefunden = true;
  }
  EXPECT_TRUE(gefunden) << "fuzz/skript.dict has no entry \"" << name << " \"";
}

TEST_P(BefehlImFuzzing, SomeSeedRunsItWithoutRefusal) {
  const std::string_view name = GetParam().name;
  std::vector<std::string> mit;
  for (const Saat& saat : saaten()) {
    if (!gelaufen(saat, name).empty()) mit.push_back(saat.name);
  }
  EXPECT_FALSE(mit.empty()) << "no seed in fuzz/corpus/skript runs " << name;
}

TEST_P(BefehlImFuzzing, LoopKnowsIt) {
  // Alone on its line, a listed command may be refused for its missing arguments or the
  // state, but never as unknown.
  const test::Lauf l = test::laufen(std::string(GetParam().name) + "\n");
  for (const auto& j : test::antworten(l.out)) EXPECT_NE(j.value("error", ""), "unknown command");
}

struct NachBefehl {
  std::string operator()(const testing::TestParamInfo<Befehl>& info) const {
    return test::zeilenName(info.param.name);
  }
};

INSTANTIATE_TEST_SUITE_P(Befehle, BefehlImFuzzing, testing::ValuesIn(kBefehle), NachBefehl{});

TEST(Befehlsliste, HelpNamesEveryCommandInItsOrder) {
  const std::string hilfe = befehlsHilfe();
  std::size_t bis = 0;
  for (const Befehl& b : kBefehle) {
    const std::size_t stelle = hilfe.find("\n  " + std::string(b.aufruf), bis);
    EXPECT_NE(stelle, std::string::npos) << b.aufruf;
    if (stelle != std::string::npos) bis = stelle;
  }
  std::istringstream in(hilfe);
  for (std::string z; std::getline(in, z);) EXPECT_LE(z.size(), 80u) << z;
}

}  // namespace
}  // namespace el
