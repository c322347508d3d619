// What every page lab of the window Grafik shares, given by the lab session: the program
// state and the current code (read, never changed), whether the window can be reached,
// and the entry way into the main window. A page lab keeps its own choices and asks this
// for the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "coding/schrittprotokoll.h"
#include "grafik/ablehnung.h"
#include "grafik/modell.h"
#include "nachricht/wortliste.h"
#include "state/sitzung.h"

namespace el::grafik {

// Where an entry of the lab goes: the lines into the input pane and the acceptance, run
// as the main window's own events by the session's owner.
using Eingabeweg = std::function<void(const std::string& zeilen)>;

class Laborumfeld {
 public:
  // `s` and `code` (the main window's state and the record of its current code) must
  // outlive this; `erreichbar` tells whether the menu "Grafik" is shown.
  Laborumfeld(const Sitzung& s, const std::optional<Schrittprotokoll>& code,
              std::function<bool()> erreichbar);

  const Sitzung& sitzung() const { return sitzung_; }
  // The distribution and the current code as the pages show them, read anew from the
  // program state.
  const GrafikModell& bild();
  // What bild() read last (the page models are built from it, once per model).
  const GrafikModell& zuletzt() const { return bild_; }
  // Counts the changes of the current code seen by bild(): a page lab that remembers a
  // different count starts over (the replay complete, no read step).
  std::uint64_t codeStand() const { return codeStand_; }
  // The words of the code bild() read last, or nothing without one.
  std::optional<nachricht::Wortliste> liste() const;

  // Refused while the menu "Grafik" is hidden.
  Ablehnung erreichbar() const;
  // The same, and refused without a current code.
  Ablehnung mitCode();

  void eingabewegSetzen(Eingabeweg weg) { eingeben_ = std::move(weg); }
  bool hatEingabeweg() const { return static_cast<bool>(eingeben_); }
  // An entry: the lines through the entry way, under the rule of entries.
  Ablehnung eingeben(const std::string& zeilen) const;
  // The longest text an entry may take (the driver's line bound).
  void zeilenGrenzeSetzen(std::size_t grenze) { zeilenGrenze_ = grenze; }
  std::size_t zeilenGrenze() const { return zeilenGrenze_; }

 private:
  const Sitzung& sitzung_;
  const std::optional<Schrittprotokoll>& code_;
  std::function<bool()> erreichbar_;
  Eingabeweg eingeben_;
  std::size_t zeilenGrenze_ = std::size_t{64} << 20;
  GrafikModell bild_;
  bool gesehen_ = false;
  std::uint64_t codeStand_ = 0;
};

}  // namespace el::grafik
