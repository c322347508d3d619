// The answer of every command of the lab.
#pragma once

#include <optional>
#include <string>

namespace el::grafik {

// Empty when the command ran, else why it was refused (as the driver prints it).
using Ablehnung = std::optional<std::string>;

}  // namespace el::grafik
