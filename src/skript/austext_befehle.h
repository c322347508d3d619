// The driver's commands for "Aus Text …": each runs the dialog's command on its own
// source (jobs run at once, in the driver's thread), and `grafik` prints its model.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "grafik/aus_text_quelle.h"

namespace el {

class AusTextBefehle {
 public:
  // Runs "austext ARGS" (args: the line after the word austext). eingeben enters entry
  // lines through the program's handlers; it is called only while eingabeMoeglich.
  // Returns the refusal's message, or nothing when the command ran.
  std::optional<std::string> ausfuehren(std::string_view args, bool eingabeMoeglich,
                                        const std::function<void(const std::string&)>& eingeben);

  // The dialog's model as the window would show it now.
  grafik::AusTextModell modell(bool eingabeMoeglich) {
    quelle_.eingabeErlauben(eingabeMoeglich);
    return quelle_.modell();
  }

 private:
  grafik::AusTextQuelle quelle_;
};

nlohmann::ordered_json ausTextJson(const grafik::AusTextModell& m);

}  // namespace el
