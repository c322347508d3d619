// Fuzz target: the driver's reader (FdPuffer under naechsteZeile) with the system calls
// played from the input: its first bytes are a script of EINTR, EAGAIN (with poll
// interrupted or not) and reads of any size down to one byte, the rest is the session
// text. Property: the lines read, with a bound of 1 to 64 bytes, are exactly the lines
// of the text split at LF (a line beyond the bound refused, the last one possibly without
// its LF), every byte is read, and nothing is reported as an error.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "skript/fd_puffer.h"
#include "skript/zeilenleser.h"
#include "support/gespielte_aufrufe.h"

namespace {

[[noreturn]] void verletzt(const std::string& was) {
  std::fprintf(stderr, "property violated: %s\n", was.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using el::test::Schritt;
  if (size < 2) return 0;
  const std::size_t grenze = 1 + data[0] % 64;
  const std::size_t schritte = std::min<std::size_t>(data[1], size - 2);
  const std::string_view text(reinterpret_cast<const char*>(data) + 2 + schritte,
                              size - 2 - schritte);
  el::test::Drehbuch& d = el::test::neuesDrehbuch(std::string(text));
  for (std::size_t i = 0; i < schritte; ++i) {
    const std::uint8_t b = data[2 + i];
    switch (b & 3) {
      case 1:
        d.leseSchritte.push_back({Schritt::Unterbrochen});
        break;
      case 2:
        d.leseSchritte.push_back({Schritt::Spaeter});
        if ((b & 0x80) != 0) d.warteSchritte.push_back({Schritt::Unterbrochen});
        break;
      default:
        d.leseSchritte.push_back({Schritt::Daten, static_cast<std::size_t>(b >> 2)});
    }
  }

  el::FdPuffer puffer(0, el::test::gespielteAufrufe());
  std::string zeile;
  std::string_view rest = text;
  for (std::size_t nummer = 1;; ++nummer) {
    el::Gelesen gelesen;
    try {
      gelesen = el::naechsteZeile(puffer, zeile, grenze);
    } catch (const std::exception& e) {
      verletzt(std::string("read error: ") + e.what());
    }
    if (rest.empty()) {
      if (gelesen != el::Gelesen::Ende) verletzt("a line after the end");
      break;
    }
    const std::size_t lf = rest.find('\n');
    const std::string_view soll = rest.substr(0, lf);
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
    if (soll.size() > grenze) {
      if (gelesen != el::Gelesen::ZuLang || !zeile.empty())
        verletzt("line " + std::to_string(nummer) + " beyond the bound not refused");
    } else if (gelesen != el::Gelesen::Zeile || zeile != soll) {
      verletzt("line " + std::to_string(nummer) + " differs");
    }
  }
  if (d.gelesen != text.size()) verletzt("not every byte read");
  return 0;
}
