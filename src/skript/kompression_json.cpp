#include "skript/kompression_json.h"

#include <string>

#include "grafik/arithmetische_nachricht.h"
#include "kompression/woerterbuch.h"
#include "kompression/zeichenfolge.h"

namespace el {

using Json = nlohmann::ordered_json;

Json arithmetischJson(const nachricht::Wortliste& liste, std::string_view text) {
  const grafik::ArithmetischeNachricht a = grafik::arithmetischeNachricht(liste, text);
  Json j;
  j["kind"] = "arithmetisch";
  j["ziffern"] = a.code.ziffern;
  j["laenge"] = a.code.ziffern.size();
  j["information"] = a.code.information;
  j["symbole"] = a.code.symbole;
  j["unbekannt"] = a.unbekannt;
  j["zurueck"] = a.zurueck;
  j["genau"] = a.code.genau;
  return j;
}

Json lz78Json(std::string_view text) {
  const kompression::Zeichenfolge z = kompression::zeichenfolge(text);
  const kompression::Lz78 l = kompression::lz78Codieren(z.folge, z.alphabet.size());
  Json phrasen = Json::array();
  for (const kompression::Lz78Paar& p : l.paare) {
    phrasen.push_back(
        Json::array({p.phrase, p.zeichen == kompression::kKeinZeichen ? std::string()
                                                                      : z.alphabet[p.zeichen]}));
  }
  Json j;
  j["kind"] = "lz78";
  j["phrasen"] = std::move(phrasen);
  j["laenge"] = l.laenge;
  j["zurueck"] = kompression::text(
      z, kompression::lz78Decodieren(l.paare).value_or(std::vector<std::uint32_t>{}));
  j["alphabet"] = z.alphabet.size();
  return j;
}

Json lzwJson(std::string_view text) {
  const kompression::Zeichenfolge z = kompression::zeichenfolge(text);
  const kompression::Lzw l = kompression::lzwCodieren(z.folge, z.alphabet.size());
  Json j;
  j["kind"] = "lzw";
  j["codes"] = l.codes;
  j["laenge"] = l.laenge;
  j["zurueck"] = kompression::text(z, kompression::lzwDecodieren(l.codes, z.alphabet.size())
                                          .value_or(std::vector<std::uint32_t>{}));
  j["alphabet"] = z.alphabet.size();
  return j;
}

}  // namespace el
