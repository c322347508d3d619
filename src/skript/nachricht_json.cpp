#include "skript/nachricht_json.h"

#include <algorithm>
#include <string>

namespace el {

using Json = nlohmann::ordered_json;

void nachrichtSchreiben(std::ostream& out, const nachricht::Nachrichtbild& b) {
  Json rest;
  rest["laenge"] = b.ziffern.size();
  rest["schranke"] = b.schranke;
  rest["unbekannt"] = b.unbekannt;
  // Digits need no escaping; words edited to other characters go through the JSON writer.
  const bool nurZiffern =
      std::all_of(b.ziffern.begin(), b.ziffern.end(), [](char c) { return c >= '0' && c <= '9'; });
  out << R"({"kind":"nachricht","ziffern":)";
  if (nurZiffern) {
    out << '"' << b.ziffern << '"';
  } else {
    out << Json(b.ziffern).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
  }
  // The other fields as the JSON writer gives them, after the object's opening brace.
  out << ',' << rest.dump().substr(1) << '\n';
}

Json decodiertJson(const nachricht::Lesebild& l) {
  Json j;
  j["kind"] = "decodiert";
  j["text"] = l.text;
  j["rest"] = l.rest;
  j["fehler"] = l.fehler ? Json(*l.fehler) : Json(nullptr);
  return j;
}

}  // namespace el
