// Short number texts for the picture window: significant digits by a correctly rounded,
// locale-independent conversion. Display only; the report's own texts are not made here.
#pragma once

#include <QString>

namespace el::qt {

// x with at most `stellen` significant digits, e.g. 0.5307378 or 1.2e-05.
QString zahlText(double x, int stellen = 7);

}  // namespace el::qt
