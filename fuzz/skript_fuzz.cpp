// Fuzz target: arbitrary bytes as a session of the command loop (click, scroll, type,
// get, state, one command a line) on a fresh window. Any crash, sanitizer report,
// exception leaving the loop, endless loop or runaway memory is a finding; so is an
// answer line that is not one JSON value, or an exit status other than 0 or 1.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "window/skript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  const int status = el::skriptAusfuehren(in, out);
  if (status != 0 && status != 1) {
    std::fprintf(stderr, "exit status %d\n", status);
    std::abort();
  }
  std::istringstream antworten(out.str());
  for (std::string zeile; std::getline(antworten, zeile);) {
    if (!nlohmann::json::accept(zeile)) {
      std::fprintf(stderr, "answer is no JSON: %s\n", zeile.c_str());
      std::abort();
    }
  }
  return 0;
}
