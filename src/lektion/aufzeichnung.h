// The recording of a lesson: what the user does in both windows and the dialog "Aus
// Text", as the driver's command lines, in order. Typing and dragging come as a stream
// of changes; a change with the same key as the line before it (the same text box, the
// same scroll bar, the same field of the picture window) replaces that line while the
// user has not paused, so a lesson holds one `type` per pause and a drag's final
// `scroll`. Events the program raises inside a recorded action are not the user's: the
// recording is muted while such an action runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "view/steuerelemente.h"

namespace el::lektion {

using Uhr = std::chrono::steady_clock;

// A pause longer than this starts a new line even for the same key.
inline constexpr std::chrono::milliseconds kPause{1500};

class Aufzeichnung {
 public:
  // A command line. With a non-empty `schluessel`, it replaces the last line when that
  // has the same key and was changed less than kPause before `jetzt`.
  void befehl(std::string zeile, std::string_view schluessel = {},
              Uhr::time_point jetzt = Uhr::now());
  void klick(Ctl c);
  void scroll(Ctl c, int wert, Uhr::time_point jetzt = Uhr::now());
  void tippen(Ctl c, std::string_view text, Uhr::time_point jetzt = Uhr::now());
  // Replaces the last line that reads `alt` by `neu` (a line completed later, such as a
  // file's hash once its read is done). Nothing when muted or no line reads `alt`.
  void nachtragen(std::string_view alt, std::string neu);
  // The next change starts a new line whatever its key.
  void absetzen() { schluessel_.clear(); }

  // While muted (counted, so it nests) nothing is recorded.
  void stummAn() { ++stumm_; }
  void stummAus() { --stumm_; }
  bool stumm() const { return stumm_ > 0; }

  const std::vector<std::string>& zeilen() const { return zeilen_; }
  // The lines of a lesson that was opened: the recording goes on after them, and they
  // count as saved.
  void uebernehmen(std::vector<std::string> zeilen);
  // Whether anything was recorded since the last save (or the start, or an open).
  bool geaendert() const { return stand_ != gespeichert_; }
  void gespeichert() {
    gespeichert_ = stand_;
    absetzen();
  }

  // The file's text: a comment with the program's version, then one command a line.
  std::string dateiText(std::string_view version) const;

 private:
  std::vector<std::string> zeilen_;
  std::string schluessel_;  // key of the last line, empty when it takes no successor
  Uhr::time_point zuletzt_{};
  int stumm_ = 0;
  std::uint64_t stand_ = 0;  // counts every change of the lines
  std::uint64_t gespeichert_ = 0;
};

// Mutes a recording for its lifetime.
class Stumm {
 public:
  explicit Stumm(Aufzeichnung& a) : a_(a) { a_.stummAn(); }
  ~Stumm() { a_.stummAus(); }
  Stumm(const Stumm&) = delete;
  Stumm& operator=(const Stumm&) = delete;

 private:
  Aufzeichnung& a_;
};

// The first line of a lesson file, and whether a line is one.
std::string kopfzeile(std::string_view version);
bool istKopfzeile(std::string_view zeile);

}  // namespace el::lektion
