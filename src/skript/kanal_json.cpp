#include "skript/kanal_json.h"

#include <string>

namespace el {
namespace {

using Json = nlohmann::ordered_json;

Json text(const std::string& t) {
  return t.empty() ? Json(nullptr) : Json(t);
}

Json bildJson(const kanal::Kanalbild& b) {
  Json j;
  j["name"] = b.titel;
  j["matrix"] = b.matrix;
  j["eingabe_aus_liste"] = b.eingabe.ausListe;
  j["eingabe_hinweis"] = text(b.eingabeHinweis);
  Json f = Json::object();
  for (const kanal::Flaeche& x : b.flaechen) f[x.name] = x.text;
  j["flaechen"] = std::move(f);
  j["kapazitaet"] = b.kapazitaet.c;
  j["kapazitaet_text"] = b.kapazitaetText;
  j["iterationen"] = b.kapazitaet.iterationen;
  j["konvergiert"] = b.kapazitaet.konvergiert;
  j["eingabe"] = b.kapazitaet.eingabe;
  j["verteilung_text"] = b.verteilungText;
  j["geschlossen_text"] = text(b.geschlossenText);
  j["kurve"] = b.kurve.size();
  j["achse"] = text(b.achse);
  j["y_bis"] = b.yBis;
  j["punkt"] = b.punkt ? Json({b.punkt->parameter, b.punkt->c}) : Json(nullptr);
  return j;
}

Json sendungJson(const kanal::Uebertragungsbild& s) {
  Json j;
  j["code"] = s.codeName;
  j["hinweis"] = text(s.hinweis);
  j["gesendet"] = s.u.gesendet.size();
  j["kippungen"] = s.u.kippungen;
  j["loeschungen"] = s.u.loeschungen;
  j["geraten"] = s.u.geraten;
  j["korrigiert"] = s.u.korrigiert;
  j["restfehler"] = s.u.restfehler;
  j["fuellbits"] = text(s.fuellText);
  Json k = Json::array();
  for (const kanal::Kennzeile& z : s.kennzahlen) k.push_back({{"name", z.name}, {"text", z.text}});
  j["kennzahlen"] = std::move(k);
  j["coderate"] = text(s.coderateText);
  Json g = Json::array();
  for (const kanal::GelesenesSymbol& x : s.lesung.gelesen) {
    g.push_back({{"text", x.text}, {"falsch", x.falsch}, {"ausser_tritt", x.ausserTritt}});
  }
  j["gelesen"] = std::move(g);
  j["gelesen_gesamt"] = s.lesung.gelesenGesamt;
  j["zusammenfassung"] = text(s.lesung.zusammenfassung);
  return j;
}

}  // namespace

Json kanalseiteJson(const grafik::Kanalseite& k) {
  Json j;
  j["hinweis"] = text(k.hinweis);
  j["matrix_fehler"] = k.matrixFehler;
  j["kanal"] = k.bild ? bildJson(*k.bild) : Json(nullptr);
  j["uebernehmen"] = k.uebernehmen;
  std::string code = k.code.art == kanal::Code::Art::Ohne ? "ohne"
                     : k.code.art == kanal::Code::Art::Hamming74
                         ? "hamming74"
                         : "wiederholung" + std::to_string(k.code.n);
  j["sende"] = {{"code", code}, {"saat", k.saat}};
  j["sendung"] = k.sendung ? sendungJson(*k.sendung) : Json(nullptr);
  return j;
}

Json kanalJson(const grafik::Kanalseite& k) {
  const kanal::Kanalbild& b = *k.bild;
  Json j;
  j["kind"] = "kanal";
  j["name"] = b.titel;
  j["eingaenge"] = k.kanal->eingaenge();
  j["ausgaenge"] = k.kanal->ausgaenge();
  j["kapazitaet"] = b.kapazitaet.c;
  j["eingabe"] = b.kapazitaet.eingabe;
  j["iterationen"] = b.kapazitaet.iterationen;
  j["konvergiert"] = b.kapazitaet.konvergiert;
  j["geschlossen"] = b.geschlossen ? Json(*b.geschlossen) : Json(nullptr);
  j["eingabe_aus_liste"] = b.eingabe.ausListe;
  j["info"] = {{"HX", b.info.hx},     {"HY", b.info.hy},     {"HXY", b.info.hxy},
               {"HXgY", b.info.hxGy}, {"HYgX", b.info.hyGx}, {"I", b.info.i}};
  return j;
}

}  // namespace el
