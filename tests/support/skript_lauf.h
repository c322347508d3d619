// Test support: the driver's command loop run in-process, and the session lines that
// most driver tests start with.
#pragma once

#include <cstddef>
#include <istream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "skript/skript.h"

namespace el::test {

// A session's answers and exit status; its messages go to standard error.
struct SkriptErgebnis {
  std::string out;
  int status;
};
inline SkriptErgebnis skript(const std::string& session) {
  std::istringstream in(session);
  std::ostringstream out;
  const int status = skriptAusfuehren(in, out);
  return {out.str(), status};
}

// A session's answers, its messages and its exit status.
struct Lauf {
  std::string out;
  std::string meldungen;
  int status;
};
inline Lauf laufen(std::istream& in, std::size_t zeilenGrenze = kZeilenGrenze) {
  std::ostringstream out, meldungen;
  const int status = skriptAusfuehren(in, out, meldungen, zeilenGrenze);
  return {out.str(), meldungen.str(), status};
}
inline Lauf laufen(const std::string& session, std::size_t zeilenGrenze = kZeilenGrenze) {
  std::istringstream in(session);
  return laufen(in, zeilenGrenze);
}

// The line that types `text` into the input pane.
inline std::string tippe(std::string_view text) {
  return "type Wertändern " + nlohmann::json(std::string(text)).dump() + "\n";
}

// The lines that accept the table `text` by the Nutzen road and click "Beenden": the
// report is shown and the window Grafik can be reached.
inline std::string bereit(std::string_view text) {
  return "click Nutzen\n" + tippe(text) + "click Übernehmen\nclick Label4\n";
}

}  // namespace el::test
