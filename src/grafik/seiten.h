// The pages of the window Grafik built from the figures: what each page shows, its texts,
// ranges and buttons. Pure functions of their inputs; the lab session holds the choices.
#pragma once

#include <optional>
#include <string>

#include "erweiterung/erweiterungsbild.h"
#include "grafik/labormodell.h"
#include "nachricht/nachrichtbild.h"
#include "nachricht/wortliste.h"

namespace el::grafik {

Verteilungsseite verteilungsseite(const Verteilungsbild& v);

// The code page at replay step `schritt` (0 to the number of steps); `pfad` is drawn thick
// only on the full tree.
Codebaumseite codebaumseite(const std::optional<Codebild>& code, int schritt,
                            const std::string& pfad);

// The sentence of replay step k; step 0 tells how the construction starts.
std::string schrittSatz(const Codebild& c, int k);

// `liste` empty: no code is current. `codiert` is the message coded with `liste`, or
// nullptr while its coding job has not reported.
Nachrichtseite nachrichtseite(const std::optional<nachricht::Wortliste>& liste,
                              const std::string& nachricht, const nachricht::Nachrichtbild* codiert,
                              const std::string& gelesen, const nachricht::Lesebild& lese,
                              int leseschritt);

// The codes in words, in the order of erweiterung::kCodes.
std::string_view codeName(std::size_t i);

Erweiterungsseite erweiterungsseite(const erweiterung::Erweiterungsbild& b, int hoechstesK);

// The number text of a probability or node weight as every page shows it.
std::string gewichtText(double p);

}  // namespace el::grafik
