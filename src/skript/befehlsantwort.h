// What a driver command yields: its answer, or why it was refused.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace el {

struct Befehlsantwort {
  nlohmann::ordered_json json;        // the answer; null when the command prints nothing
  std::optional<std::string> fehler;  // why it was refused (it then changed nothing)
};

inline Befehlsantwort abgelehnt(std::string meldung) {
  return {nlohmann::ordered_json(), std::move(meldung)};
}

}  // namespace el
