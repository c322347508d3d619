// The six constructions behind aufbauen, one per code; each in the file of its code.
// Each starts its Aufbau with the list order and empty words, builds the words by list
// position and records its steps.
#pragma once

#include "coding/aufbau.h"

namespace el {

// An Aufbau of kind art on l: reihe = the list, empty words, the record started.
Aufbau begonnen(Codeart art, const Liste& l);

// Appends a step to the record of a.
void schritt(Aufbau& a, Stelle stelle, Schrittinfo info);

// p(i): the probability of the row at list position i.
inline float wahrschAn(const Liste& l, int i) {
  return l.wahrsch[static_cast<std::size_t>(l.zeilen[static_cast<std::size_t>(i)])];
}

Aufbau shannon1Aufbau(const Liste& l);
Aufbau shannonAufbau(const Liste& l);
Aufbau langerBaumAufbau(const Liste& l);
Aufbau fanoAufbau(const Liste& l);
Aufbau huffmannAufbau(const Liste& l);
Aufbau huffmann3Aufbau(const Liste& l);

}  // namespace el
