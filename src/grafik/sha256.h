// SHA-256 fed piece by piece, so that the job reading a file for "Aus Text" hashes it in
// the same pass (a lesson records the file with its hash).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace el::grafik {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void einlesen(std::string_view stueck);
  // 64 lower-case hex digits of all that was read; nothing when the library failed.
  // Ends the hash: call it once.
  std::optional<std::string> hex();

 private:
  struct Zustand;
  std::unique_ptr<Zustand> z_;
  bool gut_ = true;
};

}  // namespace el::grafik
