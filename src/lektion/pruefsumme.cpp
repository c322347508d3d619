#include "lektion/pruefsumme.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "grafik/sha256.h"

namespace el::lektion {

std::optional<std::string> sha256Datei(const std::string& pfad) {
  // Only a regular file: hashing a FIFO would eat what the count is to read.
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(pfad, fehler)) return std::nullopt;
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) return std::nullopt;
  grafik::Sha256 hash;
  std::array<char, 1 << 16> puffer{};
  while (ein) {
    ein.read(puffer.data(), puffer.size());
    const std::streamsize n = ein.gcount();
    if (n > 0) hash.einlesen(std::string_view(puffer.data(), static_cast<std::size_t>(n)));
  }
  if (ein.bad()) return std::nullopt;
  return hash.hex();
}

}  // namespace el::lektion
