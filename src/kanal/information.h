// The information figures of a channel for an input distribution, all in bits:
// H(X), H(Y), H(X,Y), H(X|Y) = H(X,Y) - H(Y), H(Y|X) = H(X,Y) - H(X), I(X;Y) = H(X) + H(Y)
// - H(X,Y). Terms with probability 0 count 0. Time O(M · K).
#pragma once

#include <vector>

#include "kanal/kanal.h"

namespace el::kanal {

struct Information {
  double hx = 0, hy = 0, hxy = 0, hxGy = 0, hyGx = 0, i = 0;
  bool operator==(const Information&) const = default;
};

// px has one entry per input of k and sums to 1.
Information information(const Kanal& k, const std::vector<double>& px);

// -x · ld x, 0 for x <= 0.
double term(double x);
// The binary entropy h(p) = term(p) + term(1 - p).
double h2(double p);

}  // namespace el::kanal
