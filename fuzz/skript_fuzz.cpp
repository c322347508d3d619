// Fuzz target: arbitrary bytes as a session of the command loop (click, scroll, type,
// get, state, one command a line) on a fresh window. Besides crashes, sanitizer reports,
// endless loops and runaway memory, the answers are checked against the protocol, read
// from the session itself:
// - every `get`, `state`, `grafik`, `gedaechtnis`, `naeherung` and `kompression` line has
//   exactly one answer (an error line or an object of its kind), every other command at
//   most one, and that one is an error line naming its own line (so they ascend);
// - the exit status is 1 exactly when an error line was printed, and nothing goes to
//   standard error;
// - each object has exactly the fields of its kind, of the kind of the control named;
//   min <= value <= max for scroll bars; `state` holds every control once;
// - a report in `Anzeige` has the form of its mode (see support/bericht_pruefung.h):
//   the count last, that many symbol lines, every number finite and never "-0";
// - the same session run twice gives the same output;
// - run with a bound of 64 bytes a line, every longer line is refused by its number.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
    const std::string_view befehl = w[0];
    const bool abgelehnt = fehlerZeile(n);
    // The commands of the page "Gedächtnis" answer with an object of their own kind.
    const bool gedaechtnis =
        befehl == "gedaechtnis" || befehl == "naeherung" || befehl == "kompression";
    if (befehl == "get" || befehl == "state" || befehl == "grafik" || gedaechtnis) {
      if (abgelehnt) continue;
      if (a == antworten.size()) verletzt("no answer to line " + std::to_string(n));
      const json& j = antworten[a++];
      if (befehl == "get") {
        const auto c = w.size() == 2 ? el::ctlByName(w[1]) : std::nullopt;
        if (!c) verletzt("answer to a bad get in line " + std::to_string(n));
        objektPruefen(j, *c, anzeigeBericht);
      } else if (befehl == "state") {
        if (w.size() != 1 || j.size() != static_cast<std::size_t>(el::kAnzahlCtl))
          verletzt("state in line " + std::to_string(n));
        for (const auto& [name, wert] : j.items()) {
          const auto c = el::ctlByName(name);
          if (!c) verletzt("state names no control: " + name);
          objektPruefen(wert, *c, anzeigeBericht);
        }
      } else if (gedaechtnis) {
        if (j.value("kind", "") != befehl) verletzt("answer to line " + std::to_string(n));
      } else if (j.value("kind", "") != "grafik") {
        verletzt("grafik answer: " + j.dump());
      }
    } else if (!abgelehnt && w.size() >= 2) {
      if (befehl == "type" && el::ctlByName(w[1]) == el::Ctl::Anzeige) anzeigeBericht = false;
      // "Beenden" and Ausgabe write a fresh report.
      if (befehl == "click" && (w[1] == "Label4" || w[1] == "Ausgabe")) anzeigeBericht = true;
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
