// The page "Kompression" of the lab: the message compared across coders, computed as a
// job once per message, list and best F_N of the page "Gedächtnis". The page shows no
// figures until its job reports; "Abbrechen" stops it, and the page then stays without
// figures until one of those inputs changes. A result of a superseded or stopped job is
// ignored. Each user action is a command; seite() is everything the page shows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "grafik/hintergrund.h"
#include "grafik/labormodell.h"
#include "grafik/laborumfeld.h"
#include "nachricht/wortliste.h"

namespace el::grafik {

// What the page's figures are computed from.
struct KompressionEingabe {
  std::optional<nachricht::Wortliste> liste;  // empty: no current code
  std::string nachricht;
  std::optional<std::pair<double, int>> bestesF;  // of the page "Gedächtnis", with its N
  bool operator==(const KompressionEingabe&) const = default;
};

class KompressionLabor {
 public:
  // `u` (the session's) must outlive the page lab.
  explicit KompressionLabor(Laborumfeld& u) : u_(u) {}
  KompressionLabor(const KompressionLabor&) = delete;
  KompressionLabor& operator=(const KompressionLabor&) = delete;

  // "Abbrechen": needs a job computing.
  Ablehnung abbrechen();
  // Tells a running job to stop, whatever the guards (the window closing).
  void anhalten();

  // Makes a job due when the inputs differ from those of the figures shown or computing.
  void planen(KompressionEingabe e);
  // The job due, once; nothing when none is due.
  std::optional<Auftrag> auftragNehmen();

  // The page as planned last.
  Kompressionsseite seite() const;
  // The page before anything was planned, for a list (`mitCode`) or none.
  static Kompressionsseite ohneFiguren(bool mitCode);

 private:
  bool rechnet() const;
  void fertig(std::uint64_t nummer, Kompressionsseite s);

  Laborumfeld& u_;
  std::optional<KompressionEingabe> fuer_;     // what the shown figures belong to
  std::optional<KompressionEingabe> geplant_;  // what the latest job computes
  std::optional<Auftrag> faellig_;
  std::uint64_t nummer_ = 0;
  std::shared_ptr<Lesesteuerung> steuerung_;
  bool abgebrochen_ = false;
  Kompressionsseite seite_;
};

}  // namespace el::grafik
