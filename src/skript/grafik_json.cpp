#include "skript/grafik_json.h"

#include <string>

namespace el {

nlohmann::ordered_json grafikJson(const grafik::GrafikModell& m) {
  using Json = nlohmann::ordered_json;
  Json j;
  j["kind"] = "grafik";
  Json verteilung = Json::array();
  for (const grafik::Balken& b : m.verteilung.balken) {
    verteilung.push_back({{"zeile", b.zeile},
                          {"symbol", b.symbol},
                          {"p", static_cast<double>(b.p)},
                          {"term", static_cast<double>(b.term)}});
  }
  j["verteilung"] = std::move(verteilung);

  if (const auto& a = m.verteilung.anpassung) {
    j["fit"] = {{"a", a->a},
                {"b", a->b},
                {"temperatur", a->temperatur ? Json(*a->temperatur) : Json(nullptr)},
                {"r2", a->r2}};
  } else {
    j["fit"] = nullptr;
  }

  if (!m.code) {
    j["code"] = nullptr;
    return j;
  }
  const grafik::Codebild& c = *m.code;
  Json worte = Json::array();
  for (const grafik::Codezeile& z : c.zeilen) {
    worte.push_back({{"zeile", z.zeile}, {"symbol", z.symbol}, {"wort", z.wort}});
  }
  const grafik::Codekennzahlen& k = c.kennzahlen;
  j["code"] = {
      {"art", std::string(befehlsname(c.art))},
      {"zweige", c.zweige},
      {"worte", std::move(worte)},
      {"schritte", c.schritte.size()},
      {"kennzahlen",
       {{"entropie", k.entropie},
        {"laenge", k.laenge},
        // The report states the mean length in bits for every code.
        {"laenge_bit", k.laenge},
        {"laenge_ziffern", k.laengeZiffern},
        {"redundanz", k.redundanz},
        {"effizienz", k.effizienz ? Json(*k.effizienz) : Json(nullptr)},
        {"kraft", k.kraft},
        {"praefixfrei", k.praefixfrei},
        {"vollstaendig", k.vollstaendig}}},
  };
  return j;
}

}  // namespace el
