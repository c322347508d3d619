#include "lektion/pruefsumme.h"

#include <openssl/evp.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

namespace el::lektion {

std::optional<std::string> sha256Datei(const std::string& pfad) {
  // Only a regular file: hashing a FIFO would eat what the count is to read.
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(pfad, fehler)) return std::nullopt;
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) return std::nullopt;
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
  std::array<char, 1 << 16> puffer{};
  while (ein) {
    ein.read(puffer.data(), puffer.size());
    const std::streamsize n = ein.gcount();
    if (n > 0 && EVP_DigestUpdate(ctx.get(), puffer.data(), static_cast<std::size_t>(n)) != 1) {
      return std::nullopt;
    }
  }
  if (ein.bad()) return std::nullopt;
  std::array<unsigned char, EVP_MAX_MD_SIZE> wert{};
  unsigned int laenge = 0;
  if (EVP_DigestFinal_ex(ctx.get(), wert.data(), &laenge) != 1) return std::nullopt;
  constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < laenge; ++i) {
    hex += kHex[wert[i] >> 4];
    hex += kHex[wert[i] & 0xF];
  }
  return hex;
}

}  // namespace el::lektion
