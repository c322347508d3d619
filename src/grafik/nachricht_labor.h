// The page "Nachricht" of the lab: the message typed, coded with the current code in a
// job; the digit string read back with it, and the read step chosen. A new code codes the
// message again and drops the read step. Each user action is a command; seite() is
// everything the page shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "grafik/hintergrund.h"
#include "grafik/labormodell.h"
#include "grafik/laborumfeld.h"
#include "nachricht/nachrichtbild.h"
#include "nachricht/wortliste.h"

namespace el::grafik {

class NachrichtLabor {
 public:
  // `u` (the session's) must outlive the page lab.
  explicit NachrichtLabor(Laborumfeld& u) : u_(u) {}
  NachrichtLabor(const NachrichtLabor&) = delete;
  NachrichtLabor& operator=(const NachrichtLabor&) = delete;

  // Each needs a current code. The same message again stays coded.
  Ablehnung nachricht(std::string text);
  // "Decodieren" on that digit string; no read step is chosen after it.
  Ablehnung decodieren(std::string ziffern);
  // Read step n (1 up; 0: none): needs digits read, and n within their steps.
  Ablehnung leseschritt(long long n);

  // The coding job due for the message, once; nothing when none is due.
  std::optional<Auftrag> auftragNehmen();
  // The message coded with the current code, once its job has run; nullptr before.
  const nachricht::Nachrichtbild* codiert();
  // The digit string read back with the current code: read once per string and list,
  // then kept (empty without a code or digits).
  const nachricht::Lesebild& gelesen();
  // The message as typed.
  const std::string& text() const { return nachricht_; }

  // The page, as of the program state last read; `lesepfad` gets the word of the chosen
  // read step (empty without one), which the code tree draws thick.
  Nachrichtseite seite(std::string* lesepfad = nullptr);

 private:
  // A new code drops the read step; the coding job follows the message and the code.
  void abgleichen();
  void codierenPlanen();
  void fertig(std::uint64_t nummer, nachricht::Nachrichtbild bild);
  const nachricht::Lesebild& lesebildFuer(const nachricht::Wortliste& liste);

  Laborumfeld& u_;
  std::uint64_t codeStand_ = 0;
  std::string nachricht_;
  std::uint64_t nachrichtStand_ = 0;  // counts the messages set, so jobs need no copy of it
  std::string gelesen_;
  std::uint64_t gelesenStand_ = 0;  // counts the digit strings set
  // The last read: the digit string (by its count) and the list it was read with.
  struct Lesung {
    std::uint64_t stand = 0;
    nachricht::Wortliste liste;
    nachricht::Lesebild bild;
  };
  std::optional<Lesung> lesung_;
  int leseschritt_ = 0;

  // The coding of the message: the message and code of the latest job, the job not yet
  // taken, and the last result with the message and code it belongs to.
  std::uint64_t codierNummer_ = 0;
  // The message by its count (nachrichtStand_) and the code.
  using CodierFall = std::pair<std::uint64_t, std::optional<Codebild>>;
  std::optional<CodierFall> geplant_;
  std::optional<Auftrag> codierFaellig_;
  std::optional<CodierFall> codiertFuer_;
  nachricht::Nachrichtbild codiert_;
};

}  // namespace el::grafik
