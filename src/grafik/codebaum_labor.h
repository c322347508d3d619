// The page "Codebaum" of the lab: the replay of the current code's construction, step by
// step. A new code shows complete. Each user action is a command; seite() is everything
// the page shows.
#pragma once

#include <cstdint>
#include <string>

#include "grafik/labormodell.h"
#include "grafik/laborumfeld.h"

namespace el::grafik {

class CodebaumLabor {
 public:
  // `u` (the session's) must outlive the page lab.
  explicit CodebaumLabor(Laborumfeld& u) : u_(u) {}

  // Refused without a current code, and beyond the steps ("already at step 0", "already
  // at the last step", "N out of range 0 to S").
  Ablehnung schrittVor();
  Ablehnung schrittZurueck();
  Ablehnung alleSchritte();
  Ablehnung schritt(long long n);

  // The page at the chosen step, as of the program state the last command or
  // Laborumfeld::bild() read; `lesepfad` (the word of the message's read step) is drawn
  // thick on the full tree.
  Codebaumseite seite(const std::string& lesepfad = {});

 private:
  // The number of steps of the code last read; a new code shows complete.
  int abgleichen();

  Laborumfeld& u_;
  int schritt_ = 0;
  std::uint64_t codeStand_ = 0;
};

}  // namespace el::grafik
