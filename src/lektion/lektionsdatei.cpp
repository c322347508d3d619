/*
 * Reads, checks and writes lesson files. lektionLesen opens the path, reads at most one byte past
 * the bound, and hands the bytes to lektionPruefen. That function refuses them in this order:
 * empty, too large, NUL byte, bad UTF-8, missing header; otherwise it splits them into lines.
 * lektionSchreiben writes through a side file and a rename, and an empty return means success.
 */
#include "lektion/lektionsdatei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "lektion/aufzeichnung.h"

namespace el::lektion {
namespace {

// Offset of the first byte that is no part of valid UTF-8, or npos.
std::size_t keinUtf8Ab(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) {
      n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4;
    } else {
      return i;
    }
    // A sequence cut off by the end of the text is refused at its lead byte; i + n within the text
    // also keeps s[i + 1] inside it.
    if (i + n > s.size()) return i;
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    // The ranges of the second byte that keep out overlong forms and surrogates.
    if ((c == 0xE0 && b1 < 0xA0) || (c == 0xED && b1 > 0x9F) || (c == 0xF0 && b1 < 0x90) ||
        (c == 0xF4 && b1 > 0x8F)) {
      // For example, E0 9F would start a form below U+0800, ED A0 a surrogate, and F4 90 a code
      // point above U+10FFFF.
      return i;
    }
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return i;
    }
    i += n;
  }
  return std::string_view::npos;
}

std::string zahl(std::size_t n) {
  return std::to_string(n);
}

}  // namespace

Gelesen lektionPruefen(std::string_view text, std::size_t grenze) {
  Gelesen g;
  if (text.empty()) {
    g.fehler = "Die Datei ist leer.";
    return g;
  }
  if (text.size() > grenze) {
    const std::string wieviel =
        grenze >= (std::size_t{1} << 20) ? zahl(grenze >> 20) + " MiB" : zahl(grenze) + " Bytes";
    g.fehler = "Die Datei ist größer als " + wieviel + " und keine Sitzung.";
    return g;
  }
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    g.fehler = "Die Datei ist keine Textdatei (Byte " + zahl(nul + 1) + " ist ein Nullbyte).";
    return g;
  }
  if (const std::size_t i = keinUtf8Ab(text); i != std::string_view::npos) {
    g.fehler = "Die Datei ist kein Text in UTF-8 (Byte " + zahl(i + 1) + ").";
    return g;
  }
  std::size_t anfang = 0;
  // A final LF adds no empty line: a LF b LF gives a and b, while a LF LF b keeps the empty middle
  // line. Each CR stays in its line.
  while (anfang < text.size()) {
    std::size_t ende = text.find('\n', anfang);
    if (ende == std::string_view::npos) ende = text.size();
    g.zeilen.emplace_back(text.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  // A non-empty text always yields a first line, even a lone LF yielding an empty one. Its CR is
  // dropped so that a CRLF file's header still counts.
  std::string_view erste = g.zeilen.front();
  if (erste.ends_with('\r')) erste.remove_suffix(1);
  if (!istKopfzeile(erste)) {
    // A refused file hands back no lines.
    g.zeilen.clear();
    g.fehler =
        "Die Datei ist keine Sitzung von Entropielabor: ihre erste Zeile ist nicht "
        "„# entropielabor VERSION“.";
  }
  return g;
}

Gelesen lektionLesen(const std::string& pfad, std::size_t grenze) {
  Gelesen g;
  std::error_code fehler;
  const std::filesystem::file_status st = std::filesystem::status(pfad, fehler);
  // A status error is reported as a missing file too.
  if (fehler || !std::filesystem::exists(st)) {
    g.fehler = "Die Datei ist nicht vorhanden.";
    return g;
  }
  if (std::filesystem::is_directory(st)) {
    g.fehler = "Das ist ein Ordner, keine Datei.";
    return g;
  }
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) {
    g.fehler = "Die Datei lässt sich nicht lesen: " + std::string(std::strerror(errno)) + ".";
    return g;
  }
  // One byte beyond the bound tells a file that is too large, without reading all of it.
  std::string text;
  text.resize(grenze + 1);
  ein.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A short file sets eof and fail, not bad; gcount then tells how many bytes came.
  if (ein.bad()) {
    g.fehler = "Die Datei lässt sich nicht lesen.";
    return g;
  }
  text.resize(static_cast<std::size_t>(ein.gcount()));
  return lektionPruefen(text, grenze);
}

std::string lektionSchreiben(const std::string& pfad, std::string_view text) {
  const std::string neu = pfad + ".neu";
  {
    // trunc overwrites any side file already there.
    std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
    if (!aus) return std::strerror(errno);
    aus.write(text.data(), static_cast<std::streamsize>(text.size()));
    aus.flush();
    if (!aus) {
      const std::string grund = std::strerror(errno);
      aus.close();
      std::remove(neu.c_str());
      return grund;
    }
  }
  // The block's end has closed the side file before it is renamed.
  std::error_code fehler;
  std::filesystem::rename(neu, pfad, fehler);
  if (fehler) {
    std::remove(neu.c_str());
    return fehler.message();
  }
  return {};
}

}  // namespace el::lektion
