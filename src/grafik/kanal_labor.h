// The page "Kanal" of the lab: the channel (a preset with its parameter, or a typed
// matrix), "Als Liste übernehmen", and the transmission of the page "Nachricht"'s message
// through that channel with a code and a seed. Each user action is a command; seite() is
// everything the page shows, its choice lists, ranges and flags included, so the window
// only paints it and the driver only prints it.
//
// The rules: the choices enter nothing, so they act whether or not the menu "Grafik" is
// shown. P outside [0, 1] (NaN too), Q outside 2 to 16, a seed outside 0 to 2^32 - 1 and a
// repetition length other than 3, 5, 7 or 9 are refused; a bad matrix is refused whole
// with one message per bad row, and its text stays for correcting. A refused command
// changes nothing. The capacity is computed once per channel, the page's figures once per
// channel and list, the transmission once per message, code, channel and seed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "grafik/labormodell.h"
#include "kanal/kanal.h"
#include "kanal/kanalbild.h"
#include "kanal/uebertragung.h"
#include "nachricht/wortliste.h"
#include "state/sitzung.h"

namespace el::grafik {

// The checks every command taking these values shares (the driver's stateless
// `uebertrage` too): P in [0, 1], a seed from 0 to 2^32 - 1.
Ablehnung wahrscheinlichkeitPruefen(double p);
Ablehnung saatPruefen(long long saat);

class KanalLabor {
 public:
  // `s` (the list the page takes its input from) must outlive the lab.
  explicit KanalLabor(const Sitzung& s);

  // A preset by its kind (not Matrix) with its parameter p (ε of BEC) and, for the
  // symmetric channel, q (checked first).
  Ablehnung vorgabe(kanal::Art art, long long q, double p);
  // A typed matrix as kanal::matrixLesen reads it.
  Ablehnung matrix(std::string zeilen);
  // The transmission through the current channel; the form with p first makes BSC(p) the
  // current channel (as `kanal bsc P` does), the older scripts' way. Checked in the order
  // P, seed, code.
  Ablehnung sendung(kanal::Code c, long long saat);
  Ablehnung sendung(kanal::Code c, double p, long long saat);
  // "Als Liste übernehmen": the lines that enter the achieving input as the list.
  Ablehnung listenZeilen(std::string& zeilen);

  const std::optional<kanal::Kanal>& aktuell() const { return kanal_; }

  // The page for the message `nachricht` coded with `liste` (none: no current code);
  // `eingabe`: an entry can be made now (the menu "Grafik" is shown).
  Kanalseite seite(const std::optional<nachricht::Wortliste>& liste, const std::string& nachricht,
                   bool eingabe);

 private:
  void setzen(kanal::Kanal k);
  // The current channel's figures for the current list, or nullptr without a channel.
  const kanal::Kanalbild* bild();

  const Sitzung& sitzung_;
  std::optional<kanal::Kanal> kanal_;
  // The preset choices as last set: they stay shown while a matrix is the channel.
  int vorgabeQ_ = 2;
  double vorgabeP_ = 0;
  std::string matrixText_ = "0.9\t0.1\r\n0.2\t0.8\r\n";  // an example to start from
  std::vector<std::string> matrixFehler_;
  kanal::Code sendeCode_ = kanal::kHamming74;
  std::uint32_t saat_ = 1;

  // What was computed, and for what.
  std::optional<kanal::Kanal> kapazitaetVon_;
  kanal::Kapazitaet kapazitaet_;
  std::vector<std::pair<std::string, float>> bildListe_;  // the list the figures are for
  std::optional<kanal::Kanalbild> bild_;
  std::optional<std::tuple<nachricht::Wortliste, std::string, kanal::Code,
                           std::optional<kanal::Kanal>, std::uint32_t>>
      sendungVon_;
  std::shared_ptr<const kanal::Uebertragungsbild> sendung_;
};

}  // namespace el::grafik
