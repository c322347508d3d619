// The capacity of a channel: C = max over input distributions of I(X;Y), in bits, and the
// closed forms of the presets. `kapazitaet` takes the exact way for two inputs and the
// Blahut–Arimoto iteration for more.
//
// Two inputs: I(X;Y) is a concave function of a = p(x2) on [0, 1] with the derivative
// D(P(·|x2) || q) - D(P(·|x1) || q), which falls from left to right; its zero (or the end
// where it keeps its sign) is found by halving the interval until it holds no other
// double, at most about 1100 halvings (64 for a zero away from the ends), each O(K). This
// is exact to rounding also where the iteration creeps (Z near p = 1).
//
// More inputs: Blahut–Arimoto steps, with Newton's method on the optimality conditions
// (D(P(·|x) || q) = C on the inputs in use, their probabilities summing to 1) tried from
// the step's input at steps 1, 2, 3, 4, 6, 8, 12, ... Either stops when the upper bound
// max_x D(P(·|x) || q) and the lower bound ld Σ_x p(x) 2^D(P(·|x) || q) of C lie at most
// kGenauigkeit apart, so C is known to 1E-09 bits whichever way got there. Newton
// converges quadratically once it has the inputs in use, also where the plain iteration
// creeps (an input about to become useless, Z-like rows near a degenerate case): a few
// dozen steps for any matrix up to 16 x 16. Each step costs O(M · K), a Newton try
// O(M² K + M³); the count stays capped at kHoechsteSchritte (`konvergiert` says whether
// the bound was reached).
#pragma once

#include <optional>
#include <vector>

#include "kanal/kanal.h"

namespace el::kanal {

inline constexpr double kGenauigkeit = 1E-09;
inline constexpr int kHoechsteSchritte = 1'000'000;
// The work of one run is capped at about this many matrix entries visited (steps · M · K),
// so that a hard 16 x 16 matrix stops within a blink of the window (250 000 steps, some
// 0.1 s) instead of running a million steps; the answer then says it is not converged.
inline constexpr long long kHoechsteArbeit = 64'000'000;
// The step cap of a channel with m inputs and k outputs.
int hoechsteSchritte(int m, int k);
// Below this an input's probability at the stop is that of a useless input and given as 0.
inline constexpr double kNutzlos = 1E-06;

struct Kapazitaet {
  double c = 0;                 // in bits (the lower bound at the stop)
  std::vector<double> eingabe;  // the capacity-achieving input distribution
  int iterationen = 0;
  bool konvergiert = true;
  bool exakt = false;  // found by the exact way for two inputs, not by the iteration
  bool operator==(const Kapazitaet&) const = default;
};

Kapazitaet blahutArimoto(const Kanal& k);
// Two inputs exactly (halving on the derivative, `iterationen` the halvings); more by
// blahutArimoto.
Kapazitaet zweiEingaenge(const Kanal& k);
Kapazitaet kapazitaet(const Kanal& k);

// The closed form of the preset: 1 - h(p) for BSC, 1 - ε for BEC, ld(1 + (1-p) p^(p/(1-p)))
// for Z, ld q - h(p) - p ld(q - 1) for the symmetric channel; none for a typed matrix.
std::optional<double> geschlossen(const Kanal& k);

// The capacity against the preset's parameter: `punkte` equally spaced parameters from 0 to
// 1 (both included) with their closed-form capacity. Empty for a typed matrix.
struct Kurvenpunkt {
  double parameter = 0, c = 0;
  bool operator==(const Kurvenpunkt&) const = default;
};
std::vector<Kurvenpunkt> kapazitaetskurve(const Kanal& k, int punkte = 101);

}  // namespace el::kanal
