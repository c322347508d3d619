// Fuzz target: arbitrary bytes as the input text of an acceptance, run on a fresh state
// and on one state that lives across all inputs. After each run the ordered list and
// the echo must be consistent; any violation aborts, so the fuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "input/annahme.h"
#include "state/sitzung.h"

namespace {

[[noreturn]] void verletzt(const char* was) {
  std::fprintf(stderr, "invariant violated: %s\n", was);
  std::abort();
}

void pruefen(const el::Sitzung& s, const el::Annahme& a) {
  if (s.Letzter < -1 || s.Letzter > 255) verletzt("Letzter outside -1..255");
  if (s.Modus != 1) verletzt("Modus is not 1 after an acceptance");

  // Positions 0..Letzter: distinct rows, 0 < p <= 1, non-increasing.
  bool gesehen[el::kZeilen] = {};
  for (int k = 0; k <= s.Letzter; ++k) {
    const int r = s.Reihe[k];
    if (r < 0 || r >= el::kZeilen) verletzt("list position names no table row");
    if (gesehen[r]) verletzt("a row is listed twice");
    gesehen[r] = true;
    const float p = s.Wahrsch[r][0];
    if (!(p > 0.0f && p <= 1.0f)) verletzt("listed row with p outside (0, 1]");
    if (k > 0 && s.Wahrsch[s.Reihe[k - 1]][0] < p) verletzt("list not in non-increasing order");
  }

  // The echo holds one CR LF line per listed row. Symbol texts end at the first TAB of
  // a line that has no CR LF before it, so they contain no CR LF of their own.
  std::size_t zeilen = 0;
  for (std::size_t i = a.echo.find("\r\n"); i != std::string::npos;
       i = a.echo.find("\r\n", i + 2)) {
    ++zeilen;
  }
  if (zeilen != static_cast<std::size_t>(s.Letzter + 1)) verletzt("echo line count");
  if (!a.echo.empty() && a.echo.substr(a.echo.size() - 2) != "\r\n") {
    verletzt("echo does not end with CR LF");
  }

  // The sum text and the exactness flag agree.
  if (a.summe.rfind("Summe = ", 0) != 0) verletzt("sum text does not start with \"Summe = \"");
  const bool fehler = a.summe.size() >= 8 && a.summe.substr(a.summe.size() - 8) == " Fehler!";
  if (fehler == a.summeIstEins) verletzt("\" Fehler!\" disagrees with the exactness flag");
  if (a.stopZeile && (*a.stopZeile < 0 || *a.stopZeile > 255)) verletzt("stop row outside 0..255");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  auto frisch = std::make_unique<el::Sitzung>();
  pruefen(*frisch, el::annehmen(*frisch, text));

  // Rows, positions and terms left over from earlier inputs must not matter.
  static el::Sitzung* bleibend = new el::Sitzung();
  pruefen(*bleibend, el::annehmen(*bleibend, text));
  return 0;
}
