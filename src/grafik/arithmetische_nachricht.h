// The message of the page "Nachricht" coded arithmetically with the current list: its
// symbols cut by longest match as for the code's words, unknown characters and symbols of
// probability 0 (which no interval can hold) counted and left out, and the digits read
// back into the symbols' texts.
//
// Cost: the cut linear in the message; the coder's (kompression/arithmetisch.h) for the
// coding and again for the reading back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kompression/arithmetisch.h"
#include "nachricht/wortliste.h"

namespace el::grafik {

struct ArithmetischeNachricht {
  kompression::Arithmetisch code;
  std::size_t unbekannt = 0;
  std::string zurueck;  // the symbols read back, stand-ins as the characters they show
};

ArithmetischeNachricht arithmetischeNachricht(const nachricht::Wortliste& w, std::string_view text,
                                              std::size_t schritte = 0);

}  // namespace el::grafik
