#include "vontext/zeichen.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>
#include <stdexcept>

namespace el::vontext {

Dekodiert dekodieren(std::string_view t) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(t.data());
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(t.size(), 4));
  std::int32_t i = 0;
  UChar32 c = 0;
  U8_NEXT_OR_FFFD(s, i, n, c);
  return {static_cast<std::size_t>(i), static_cast<char32_t>(c)};
}

void utf8Anhaengen(std::string& s, char32_t c) {
  char puffer[U8_MAX_LENGTH];
  std::int32_t n = 0;
  U8_APPEND_UNSAFE(puffer, n, static_cast<UChar32>(c));
  s.append(puffer, static_cast<std::size_t>(n));
}

char32_t klein(char32_t c) {
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

bool istBuchstabe(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool istZiffer(char32_t c) {
  return u_isdigit(static_cast<UChar32>(c));
}

bool istLeerraum(char32_t c) {
  return u_isUWhiteSpace(static_cast<UChar32>(c));
}

std::string sichtbar(char32_t c) {
  std::string s;
  if (c == ' ') {
    s = "\u2423";  // ␣
  } else if (c == '\t') {
    s = "\u2409";  // ␉
  } else if (c == '\n' || c == '\r') {
    s = "\u21B5";  // ↵
  } else if (c < 0x20) {
    utf8Anhaengen(s, 0x2400 + c);
  } else if (c == 0x7F) {
    s = "\u2421";  // ␡
  } else {
    utf8Anhaengen(s, c);
  }
  return s;
}

std::string sichtbarerText(std::string_view t) {
  std::string s;
  s.reserve(t.size());
  while (!t.empty()) {
    const auto b = static_cast<unsigned char>(t[0]);
    // Printable ASCII is itself.
    if (b > 0x20 && b < 0x7F) {
      s += static_cast<char>(b);
      t.remove_prefix(1);
      continue;
    }
    Dekodiert d = dekodieren(t);
    if (d.zeichen == '\r' && d.laenge < t.size() && t[d.laenge] == '\n') ++d.laenge;
    s += sichtbar(d.zeichen);
    t.remove_prefix(d.laenge);
  }
  return s;
}

std::string unsichtbarerText(std::string_view t) {
  std::string s;
  s.reserve(t.size());
  while (!t.empty()) {
    const Dekodiert d = dekodieren(t);
    const char32_t c = d.zeichen;
    if (c == 0x2423) {
      s += ' ';
    } else if (c == 0x21B5) {
      s += "\r\n";
    } else if (c >= 0x2400 && c < 0x2420) {
      s += static_cast<char>(c - 0x2400);
    } else if (c == 0x2421) {
      s += '\x7F';
    } else {
      s.append(t.substr(0, d.laenge));
    }
    t.remove_prefix(d.laenge);
  }
  return s;
}

namespace {

// Invalid UTF-8 replaced by U+FFFD; a valid text is returned unchanged.
std::string gueltig(std::string_view t) {
  std::string s;
  s.reserve(t.size());
  while (!t.empty()) {
    const Dekodiert d = dekodieren(t);
    if (d.zeichen == kErsatz) {
      utf8Anhaengen(s, kErsatz);
    } else {
      s.append(t.substr(0, d.laenge));
    }
    t.remove_prefix(d.laenge);
  }
  return s;
}

void pruefen(UErrorCode e, const char* was) {
  if (U_FAILURE(e)) throw std::runtime_error(std::string(was) + ": " + u_errorName(e));
}

}  // namespace

bool alleinstehend(char32_t c) {
  if (c < 0x300) return c != '\r';
  const auto g = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_GRAPHEME_CLUSTER_BREAK);
  return g == U_GCB_OTHER || g == U_GCB_CONTROL;
}

bool istGueltig(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    if (static_cast<unsigned char>(t[i]) < 0x80) {
      ++i;
      continue;
    }
    const Dekodiert d = dekodieren(t.substr(i));
    // U+FFFD written out is valid; an invalid sequence also gives it, with another length.
    if (d.zeichen == kErsatz && !(d.laenge == 3 && t.compare(i, 3, "\uFFFD") == 0)) return false;
    i += d.laenge;
  }
  return true;
}

std::string nfc(std::string_view t) {
  std::string g;
  if (!istGueltig(t)) {
    g = gueltig(t);
    t = g;
  }
  UErrorCode e = U_ZERO_ERROR;
  const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(e);
  pruefen(e, "NFC");
  const icu::StringPiece stueck(t.data(), static_cast<std::int32_t>(t.size()));
  // Most texts are in NFC already: then no second copy is made.
  if (n->isNormalizedUTF8(stueck, e)) return std::string(t);
  pruefen(e, "NFC");
  std::string s;
  s.reserve(t.size());
  icu::StringByteSink<std::string> senke(&s);
  n->normalizeUTF8(0, stueck, senke, nullptr, e);
  pruefen(e, "NFC");
  return s;
}

std::vector<bool> clusterGrenzen(std::string_view t) {
  const std::size_t n = t.size();
  std::vector<bool> grenze(n + 1, false);
  grenze[0] = true;
  grenze[n] = true;
  UErrorCode e = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> bi(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), e));
  pruefen(e, "grapheme clusters");
  UText* ut = utext_openUTF8(nullptr, t.data(), static_cast<std::int64_t>(n), &e);
  pruefen(e, "grapheme clusters");
  bi->setText(ut, e);
  const auto naechstes = [&t, n](std::size_t& i) {
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(t.data()), i, n, c);
    return c;
  };
  for (std::size_t i = 0; U_SUCCESS(e) && i < n;) {
    std::size_t j = i;
    const UChar32 c = naechstes(j);
    std::size_t k = j;
    if (!(alleinstehend(c) && (j == n || alleinstehend(naechstes(k))))) {
      j = static_cast<std::size_t>(bi->following(static_cast<std::int32_t>(i)));
    }
    grenze[j] = true;
    i = j;
  }
  utext_close(ut);
  pruefen(e, "grapheme clusters");
  return grenze;
}

SichtbareCluster sichtbareCluster(std::string_view t) {
  const std::string roh = nfc(t);
  const std::vector<bool> rohGrenze = clusterGrenzen(roh);
  SichtbareCluster r;
  r.text.reserve(roh.size());
  std::vector<std::size_t> anfaenge;  // the cluster starts in r.text
  std::string_view rest = roh;
  for (std::size_t i = 0; i < roh.size();) {
    if (rohGrenze[i]) anfaenge.push_back(r.text.size());
    const auto b = static_cast<unsigned char>(roh[i]);
    if (b > 0x20 && b < 0x7F) {
      r.text += static_cast<char>(b);
      ++i;
      continue;
    }
    Dekodiert d = dekodieren(rest.substr(i));
    if (d.zeichen == '\r' && i + d.laenge < roh.size() && roh[i + d.laenge] == '\n') ++d.laenge;
    r.text += sichtbar(d.zeichen);
    i += d.laenge;
  }
  r.grenze.assign(r.text.size() + 1, false);
  for (const std::size_t a : anfaenge) r.grenze[a] = true;
  r.grenze[r.text.size()] = true;
  return r;
}

}  // namespace el::vontext
