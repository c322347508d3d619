/*
 * Computes SHA-256 piece by piece through an OpenSSL EVP digest context: the constructor starts
 * it, einlesen feeds bytes and hex finishes it into lower-case hex. gut_ turns false on any
 * library failure and after hex, so later calls do nothing and hex returns nothing.
 */
#include "grafik/sha256.h"

#include <openssl/evp.h>

#include <array>

namespace el::grafik {

struct Sha256::Zustand {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Sha256::Sha256() : z_(std::make_unique<Zustand>()) {
  gut_ = z_->ctx && EVP_DigestInit_ex(z_->ctx.get(), EVP_sha256(), nullptr) == 1;
}

Sha256::~Sha256() = default;

void Sha256::einlesen(std::string_view stueck) {
  if (gut_ && !stueck.empty()) {
    gut_ = EVP_DigestUpdate(z_->ctx.get(), stueck.data(), stueck.size()) == 1;
  }
}

std::optional<std::string> Sha256::hex() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> wert{};
  unsigned int laenge = 0;
  if (!gut_ || EVP_DigestFinal_ex(z_->ctx.get(), wert.data(), &laenge) != 1) return std::nullopt;
  // The context is finished now; a second hex call returns nothing.
  gut_ = false;
  constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < laenge; ++i) {
    hex += kHex[wert[i] >> 4];
    hex += kHex[wert[i] & 0xF];
  }
  return hex;
}

}  // namespace el::grafik
