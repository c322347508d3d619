// Test support: system calls for FdPuffer played from a script, so that a test or fuzz
// target can put EINTR, EAGAIN, short transfers and errors between the bytes of a text.
// One script at a time (the calls are plain function pointers); tests run one by one.
#pragma once

#include <poll.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>

#include "skript/fd_puffer.h"

namespace el::test {

// One step of a script: what the next call returns.
struct Schritt {
  enum Art { Daten, Unterbrochen, Spaeter, Fehler } art;
  std::size_t hoechstens = 0;  // Daten: at most so many bytes (0: as many as asked)
  int fehler = 0;              // Fehler: the errno
};

struct Drehbuch {
  std::string eingabe;               // what reads hand out, in order
  std::size_t gelesen = 0;           // bytes of it handed out so far
  std::deque<Schritt> leseSchritte;  // for read(); when empty, a read takes what is asked
  std::deque<Schritt> schreibSchritte;
  std::deque<Schritt> warteSchritte;  // for poll(); when empty, it reports ready
  std::string ausgabe;                // what writes took
  int gewartetLesen = 0;              // poll() calls for reading
  int gewartetSchreiben = 0;          // poll() calls for writing
};

inline Drehbuch& drehbuch() {
  static Drehbuch d;
  return d;
}

inline Schritt naechster(std::deque<Schritt>& s) {
  if (s.empty()) return {Schritt::Daten};
  const Schritt x = s.front();
  s.pop_front();
  return x;
}

// A failing step sets errno and returns -1; a Daten step returns the count it allows.
inline ssize_t ausfuehren(const Schritt& x, std::size_t verlangt, std::size_t vorhanden,
                          std::size_t& erlaubt) {
  switch (x.art) {
    case Schritt::Unterbrochen:
      errno = EINTR;
      return -1;
    case Schritt::Spaeter:
      errno = EAGAIN;
      return -1;
    case Schritt::Fehler:
      errno = x.fehler;
      return -1;
    case Schritt::Daten:
      break;
  }
  erlaubt = std::min(verlangt, vorhanden);
  if (x.hoechstens > 0) erlaubt = std::min(erlaubt, x.hoechstens);
  return static_cast<ssize_t>(erlaubt);
}

inline ssize_t gespieltLesen(int, void* ziel, std::size_t laenge) {
  Drehbuch& d = drehbuch();
  std::size_t n = 0;
  const ssize_t r = ausfuehren(naechster(d.leseSchritte), laenge, d.eingabe.size() - d.gelesen, n);
  if (r < 0) return r;
  std::memcpy(ziel, d.eingabe.data() + d.gelesen, n);
  d.gelesen += n;
  return r;
}

inline ssize_t gespieltSchreiben(int, const void* daten, std::size_t laenge) {
  Drehbuch& d = drehbuch();
  std::size_t n = 0;
  // A write always has room for at least one byte unless its step fails.
  const ssize_t r = ausfuehren(naechster(d.schreibSchritte), laenge, laenge, n);
  if (r < 0) return r;
  d.ausgabe.append(static_cast<const char*>(daten), n);
  return r;
}

inline int gespieltWarten(int, short ereignisse) {
  Drehbuch& d = drehbuch();
  ++((ereignisse & POLLIN) != 0 ? d.gewartetLesen : d.gewartetSchreiben);
  const Schritt x = naechster(d.warteSchritte);
  if (x.art == Schritt::Daten) return 1;
  errno = x.art == Schritt::Unterbrochen ? EINTR : x.fehler;
  return -1;
}

inline const Systemaufrufe& gespielteAufrufe() {
  static const Systemaufrufe a{gespieltLesen, gespieltSchreiben, gespieltWarten};
  return a;
}

// A fresh script over `eingabe`.
inline Drehbuch& neuesDrehbuch(std::string eingabe) {
  drehbuch() = Drehbuch{};
  drehbuch().eingabe = std::move(eingabe);
  return drehbuch();
}

}  // namespace el::test
