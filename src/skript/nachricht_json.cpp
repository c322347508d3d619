#include "skript/nachricht_json.h"

#include <string>

namespace el {

using Json = nlohmann::ordered_json;

Json nachrichtJson(const nachricht::Codiert& c) {
  Json j;
  j["kind"] = "nachricht";
  j["ziffern"] = c.ziffern;
  j["laenge"] = c.ziffern.size();
  j["schranke"] = c.schranke;
  j["unbekannt"] = c.unbekannt;
  return j;
}

Json decodiertJson(const nachricht::Decodiert& d) {
  Json j;
  j["kind"] = "decodiert";
  j["text"] = d.klartext;
  j["rest"] = d.rest;
  j["fehler"] = d.fehler ? Json(*d.fehler) : Json(nullptr);
  return j;
}

}  // namespace el
