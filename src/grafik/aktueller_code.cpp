#include "grafik/aktueller_code.h"

namespace el::grafik {

std::optional<AktuellerCode> aktuellerCode(const Sitzung& s,
                                           const std::optional<Schrittprotokoll>& code) {
  // No coding command since the list last changed.
  if (!code) return std::nullopt;
  AktuellerCode c;
  c.art = code->art;
  c.zweige = code->art == Codeart::Huffmann3 ? 3 : 2;
  c.zeilen = gelisteteZeilen(s);
  return c;
}

}  // namespace el::grafik
