// Fuzz target: arbitrary bytes as a session of the command loop (every command of the
// driver's list, one a line) on a fresh window. Besides crashes, sanitizer reports,
// endless loops and runaway memory, the answers are checked against the protocol, read
// from the session itself:
// - a command that prints an answer (the list says which, and its kind) has exactly one
//   answer or its error line; every other command at most one, and that one is an error
//   line naming its own line (so they ascend); an unknown command is refused as such;
// - the exit status is 1 exactly when an error line was printed, and nothing goes to
//   standard error;
// - each object has exactly the fields of its kind, of the kind of the control named;
//   min <= value <= max for scroll bars; `state` holds every control once;
// - a report in `Anzeige` has the form of its mode (see support/bericht_pruefung.h):
//   the count last, that many symbol lines, every number finite and never "-0";
// - `grafik`: p within [0, 1], the words of the code in its digits, finite figures;
//   `nachricht`: code digits only and their count; `decodiere`: the rest is a tail of
//   the digits given, and empty unless a reason is given; `arithmetisch`: binary digits
//   within ceil(I) + 1; `lz78`, `lzw`: every pair or code names a phrase known then;
// - the same session run twice gives the same output;
// - run with a bound of 64 bytes a line, every longer line is refused by its number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "skript/befehle.h"
#include "skript/skript.h"
#include "support/bericht_pruefung.h"
#include "view/steuerelemente.h"

namespace {

using nlohmann::json;

[[noreturn]] void verletzt(const std::string& was) {
  std::fprintf(stderr, "property violated: %s\n", was.c_str());
  std::abort();
}

bool istLeerraum(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::vector<std::string_view> woerter(std::string_view z) {
  std::vector<std::string_view> w;
  std::size_t i = 0;
  while (i < z.size()) {
    while (i < z.size() && (z[i] == ' ' || z[i] == '\t')) ++i;
    if (i == z.size()) break;
    const std::size_t a = i;
    while (i < z.size() && z[i] != ' ' && z[i] != '\t') ++i;
    w.push_back(z.substr(a, i - a));
  }
  return w;
}

bool felder(const json& j, std::initializer_list<const char*> namen) {
  if (j.size() != namen.size()) return false;
  for (const char* n : namen) {
    if (!j.contains(n)) return false;
  }
  return true;
}

// The object `get` prints for control c; `bericht` says whether Anzeige holds a report.
void objektPruefen(const json& j, el::Ctl c, bool bericht) {
  const el::Steuerelement& s = el::steuerelement(c);
  const std::string name(s.name);
  if (!j.is_object() || !j.contains("kind") || !j.contains("shown") || !j["shown"].is_boolean())
    verletzt("object of " + name + ": " + j.dump());
  const json& kind = j["kind"];
  switch (s.kind) {
    case el::Kind::TextBox:
      if (kind != "textbox" || !felder(j, {"kind", "shown", "text", "width"}) ||
          !j["text"].is_string() || !j["width"].is_number_integer() || j["width"] <= 0)
        verletzt("text box " + name + ": " + j.dump());
      if (c == el::Ctl::Anzeige && bericht && j["text"] != "Anzeige") {
        const el::test::Berichtsform b = el::test::berichtsform(j["text"].get<std::string>());
        if (!b.fehler.empty()) verletzt("report: " + b.fehler);
        if ((j["width"] == 5500) != (b.modus == 2)) verletzt("report width: " + j.dump());
      }
      break;
    case el::Kind::Label:
      if (kind != "label" || !felder(j, {"kind", "shown", "caption", "width"}) ||
          !j["caption"].is_string() || !j["width"].is_number_integer() || j["width"] <= 0)
        verletzt("label " + name + ": " + j.dump());
      break;
    case el::Kind::ScrollBar:
      if (kind != "scrollbar" || !felder(j, {"kind", "shown", "value", "min", "max"}) ||
          !j["value"].is_number_integer() || j["min"] != s.min || j["max"] != s.max ||
          j["value"] < s.min || j["value"] > s.max)
        verletzt("scroll bar " + name + ": " + j.dump());
      break;
    case el::Kind::Menu:
      if (kind != "menu" || !felder(j, {"kind", "shown"}) || (s.parent && j["shown"] != true))
        verletzt("menu entry " + name + ": " + j.dump());
      break;
  }
}

bool zahl(const json& j) {
  return j.is_number() && std::isfinite(j.get<double>());
}

// The picture model: the listed rows with p in [0, 1], the code null or of a known kind,
// every number finite.
void grafikPruefen(const json& j) {
  if (!j.contains("verteilung") || !j["verteilung"].is_array() || !j.contains("fit") ||
      !j.contains("code"))
    verletzt("grafik fields: " + j.dump().substr(0, 500));
  for (const json& z : j["verteilung"]) {
    if (!felder(z, {"zeile", "symbol", "p", "term"}) || !z["symbol"].is_string() || !zahl(z["p"]) ||
        z["p"] < 0 || z["p"] > 1 || !zahl(z["term"]) || z["term"] < 0)
      verletzt("grafik row: " + z.dump());
  }
  const json& code = j["code"];
  if (!code.is_null()) {
    static const std::set<std::string> arten = {"shannon1", "shannon",  "Lange_Baum",
                                                "Fano",     "Huffmann", "Huffmann3"};
    if (!code.is_object() || !code.contains("art") || !code["art"].is_string() ||
        arten.count(code["art"].get<std::string>()) == 0 || !code.contains("worte") ||
        code["worte"].size() != j["verteilung"].size())
      verletzt("grafik code: " + code.dump().substr(0, 500));
    const char hoechste = code["art"] == "Huffmann3" ? '2' : '1';
    for (const json& w : code["worte"]) {
      if (!w.contains("wort") || !w["wort"].is_string()) verletzt("code word: " + w.dump());
      for (char c : w["wort"].get<std::string>()) {
        if (c < '0' || c > hoechste) verletzt("code word digit: " + w.dump());
      }
    }
  }
  if (j.contains("erweiterung")) {
    for (const json& stufe : j["erweiterung"]) {
      for (const auto& [name, wert] : stufe.items()) {
        if (!zahl(wert) || wert < 0) verletzt("extension figure " + name + ": " + stufe.dump());
      }
    }
  }
}

// A coded message: only code digits, its length, counts that are whole numbers.
void nachrichtPruefen(const json& j) {
  if (!felder(j, {"kind", "ziffern", "laenge", "schranke", "unbekannt"}) ||
      !j["ziffern"].is_string() || !j["laenge"].is_number_unsigned() ||
      j["laenge"] != j["ziffern"].get<std::string>().size() || !zahl(j["schranke"]) ||
      j["schranke"] < 0 || !j["unbekannt"].is_number_unsigned())
    verletzt("nachricht answer: " + j.dump());
  for (char c : j["ziffern"].get<std::string>()) {
    if (c < '0' || c > '2') verletzt("nachricht digit: " + j.dump());
  }
}

// A digit string read back: the rest is the tail of the digits given, and empty unless a
// reason is given.
void decodiertPruefen(const json& j, const std::string& ziffern) {
  if (!felder(j, {"kind", "text", "rest", "fehler"}) || !j["text"].is_string() ||
      !j["rest"].is_string() || !(j["fehler"].is_null() || j["fehler"].is_string()))
    verletzt("decodiert answer: " + j.dump());
  const std::string rest = j["rest"];
  if (j["fehler"].is_null() && !rest.empty()) verletzt("rest without a reason: " + j.dump());
  if (j["fehler"].is_string() && j["fehler"] == "") verletzt("empty reason: " + j.dump());
  if (rest.size() > ziffern.size() ||
      ziffern.compare(ziffern.size() - rest.size(), rest.size(), rest) != 0)
    verletzt("rest is no tail of the digits: " + j.dump());
}

// A message coded arithmetically: binary digits within two bits of its information, read
// back (as a string).
void arithmetischPruefen(const json& j) {
  if (!felder(j, {"kind", "ziffern", "laenge", "information", "symbole", "unbekannt", "zurueck",
                  "genau"}) ||
      !j["ziffern"].is_string() || !j["laenge"].is_number_unsigned() ||
      j["laenge"] != j["ziffern"].get<std::string>().size() || !zahl(j["information"]) ||
      j["information"] < 0 || !j["symbole"].is_number_unsigned() ||
      !j["unbekannt"].is_number_unsigned() || !j["zurueck"].is_string() ||
      !j["genau"].is_boolean())
    verletzt("arithmetisch answer: " + j.dump());
  if (j["ziffern"].get<std::string>().find_first_not_of("01") != std::string::npos)
    verletzt("arithmetisch digit: " + j.dump());
  // The window of long messages loses far less than 10^-6 bits.
  if (j["laenge"].get<double>() > std::ceil(j["information"].get<double>() - 1e-6) + 1)
    verletzt("arithmetisch longer than ceil(I) + 1: " + j.dump());
}

// LZ78 and LZW: each pair names an earlier phrase, each code a known one or the one being
// defined; lengths are whole numbers and the text read back a string.
void woerterbuchPruefen(const json& j, bool lz78) {
  const char* liste = lz78 ? "phrasen" : "codes";
  if (!felder(j, {"kind", liste, "laenge", "zurueck", "alphabet"}) || !j[liste].is_array() ||
      !j["laenge"].is_number_unsigned() || !j["zurueck"].is_string() ||
      !j["alphabet"].is_number_unsigned())
    verletzt(std::string(liste) + " answer: " + j.dump());
  const std::size_t k = j["alphabet"];
  std::size_t i = 0;
  for (const json& e : j[liste]) {
    const bool gut = lz78 ? e.is_array() && e.size() == 2 && e[0].is_number_unsigned() &&
                                e[0].get<std::size_t>() <= i && e[1].is_string()
                          : e.is_number_unsigned() && e.get<std::size_t>() <= k + i;
    if (!gut) verletzt("entry " + std::to_string(i) + " of " + j.dump());
    ++i;
  }
}

// The JSON string argument of a command that ran (so it is one valid literal).
std::string argument(std::string_view zeile) {
  const std::size_t anfang = zeile.find('"');
  if (anfang == std::string_view::npos) verletzt("no argument in: " + std::string(zeile));
  return json::parse(zeile.substr(anfang)).get<std::string>();
}

struct Lauf {
  std::string out;
  std::string meldungen;
  int status;
};

Lauf laufen(const std::string& session, std::size_t grenze) {
  std::istringstream in(session);
  std::ostringstream out, meldungen;
  const int status = el::skriptAusfuehren(in, out, meldungen, grenze);
  return {out.str(), meldungen.str(), status};
}

// Walks the session's lines and the answers side by side.
void pruefen(const std::string& session, const Lauf& lauf, std::size_t grenze) {
  if (!lauf.meldungen.empty()) verletzt("standard error: " + lauf.meldungen);
  if (lauf.status != 0 && lauf.status != 1) verletzt("exit status " + std::to_string(lauf.status));

  std::vector<json> antworten;
  {
    std::string_view o = lauf.out;
    while (!o.empty()) {
      const std::size_t lf = o.find('\n');
      if (lf == std::string_view::npos) verletzt("answer without LF");
      const json j = json::parse(o.substr(0, lf), nullptr, /*allow_exceptions=*/false);
      if (j.is_discarded() || !j.is_object()) verletzt("answer is no JSON object");
      antworten.push_back(j);
      o.remove_prefix(lf + 1);
    }
  }
  std::size_t a = 0;
  bool fehlerGesehen = false;
  bool anzeigeBericht = true;  // false after the user typed into Anzeige
  // Takes the next answer if it is the error line of line n. An error line for a later
  // line is left for it; one for an earlier line would be out of order.
  auto fehlerZeile = [&](std::uint64_t n) {
    if (a == antworten.size() || !antworten[a].contains("error")) return false;
    const json& j = antworten[a];
    if (!felder(j, {"error", "line"}) || !j["error"].is_string() || j["error"] == "" ||
        !j["line"].is_number_unsigned() || j["line"] < n)
      verletzt("error line at line " + std::to_string(n) + ": " + j.dump());
    if (j["line"] != n) return false;
    ++a;
    fehlerGesehen = true;
    return true;
  };

  std::string_view rest = session;
  for (std::uint64_t n = 1; !rest.empty(); ++n) {
    const std::size_t lf = rest.find('\n');
    const std::string_view zeile = rest.substr(0, lf);
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
    if (zeile.size() > grenze) {
      if (!fehlerZeile(n) ||
          antworten[a - 1]["error"] != "line longer than " + std::to_string(grenze) + " bytes")
        verletzt("line " + std::to_string(n) + " beyond the bound not refused");
      continue;
    }
    std::string_view z = zeile;
    while (!z.empty() && istLeerraum(z.front())) z.remove_prefix(1);
    while (!z.empty() && istLeerraum(z.back())) z.remove_suffix(1);
    if (z.empty() || z.front() == '#') continue;
    const std::vector<std::string_view> w = woerter(z);
    const std::optional<el::Befehl> befehl = el::befehlNachName(w[0]);
    const bool abgelehnt = fehlerZeile(n);
    if (!befehl) {
      if (!abgelehnt || antworten[a - 1]["error"] != "unknown command")
        verletzt("unknown command in line " + std::to_string(n) + " not refused as such");
      continue;
    }
    if (abgelehnt) continue;
    if (befehl->antwort == el::Antwort::Nichts) {
      if (befehl->name == "type" && w.size() >= 2 && el::ctlByName(w[1]) == el::Ctl::Anzeige)
        anzeigeBericht = false;
      // "Beenden" and Ausgabe write a fresh report.
      if (befehl->name == "click" && w.size() >= 2 && (w[1] == "Label4" || w[1] == "Ausgabe"))
        anzeigeBericht = true;
      continue;
    }
    if (a == antworten.size()) verletzt("no answer to line " + std::to_string(n));
    const json& j = antworten[a++];
    switch (befehl->antwort) {
      case el::Antwort::Nichts:
        break;
      case el::Antwort::Steuerelement: {
        const auto c = w.size() == 2 ? el::ctlByName(w[1]) : std::nullopt;
        if (!c) verletzt("answer to a bad get in line " + std::to_string(n));
        objektPruefen(j, *c, anzeigeBericht);
        break;
      }
      case el::Antwort::AlleSteuerelemente:
        if (w.size() != 1 || j.size() != static_cast<std::size_t>(el::kAnzahlCtl))
          verletzt("state in line " + std::to_string(n));
        for (const auto& [name, wert] : j.items()) {
          const auto c = el::ctlByName(name);
          if (!c) verletzt("state names no control: " + name);
          objektPruefen(wert, *c, anzeigeBericht);
        }
        break;
      case el::Antwort::Objekt:
        if (!j.is_object() || j.value("kind", "") != befehl->art)
          verletzt(std::string(befehl->name) + " answer: " + j.dump());
        if (befehl->art == "grafik") grafikPruefen(j);
        if (befehl->art == "nachricht") nachrichtPruefen(j);
        if (befehl->art == "decodiert") decodiertPruefen(j, argument(z));
        if (befehl->art == "arithmetisch") arithmetischPruefen(j);
        if (befehl->art == "lz78" || befehl->art == "lzw") woerterbuchPruefen(j, befehl->art == "lz78");
        break;
    }
  }
  if (a != antworten.size()) verletzt("answer without a command: " + antworten[a].dump());
  if ((lauf.status == 1) != fehlerGesehen) verletzt("exit status disagrees with the error lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string session(reinterpret_cast<const char*>(data), size);
  const Lauf erster = laufen(session, el::kZeilenGrenze);
  pruefen(session, erster, el::kZeilenGrenze);
  const Lauf zweiter = laufen(session, el::kZeilenGrenze);
  if (zweiter.out != erster.out || zweiter.status != erster.status)
    verletzt("the same session ran twice differs");
  constexpr std::size_t kKurz = 64;
  pruefen(session, laufen(session, kKurz), kKurz);
  return 0;
}
