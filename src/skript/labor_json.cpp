#include "skript/labor_json.h"

#include <string>

#include "erweiterung/codes.h"
#include "skript/austext_befehle.h"
#include "skript/grafik_json.h"
#include "skript/kanal_json.h"

namespace el {
namespace {

using Json = nlohmann::ordered_json;

Json achse(const grafik::Achse& a) {
  return {{"von", a.von}, {"bis", a.bis}, {"schritt", a.schritt}, {"titel", a.titel}};
}

Json text(const std::string& t) {
  return t.empty() ? Json(nullptr) : Json(t);
}

Json verteilungJson(const grafik::Verteilungsseite& v) {
  Json j;
  j["hinweis"] = text(v.hinweis);
  j["titel"] = v.titel;
  j["benannt"] = v.benannt;
  j["kategorien"] = v.kategorien;
  j["x"] = achse(v.x);
  j["y"] = achse(v.y);
  j["legende"] = Json::array();
  for (const std::string* n : {&v.pName, &v.termName, &v.linieName, &v.punkteName, &v.modellName}) {
    if (!n->empty()) j["legende"].push_back(*n);
  }
  j["max_term"] = v.bild.maxTermText;
  return j;
}

Json codebaumJson(const grafik::Codebaumseite& c) {
  Json j;
  j["hinweis"] = text(c.hinweis);
  j["schritt"] = c.schritt;
  j["schritte"] = c.schritte;
  j["schritt_text"] = c.schrittText;
  j["satz"] = c.satz;
  j["knoepfe"] = {
      {"zurueck", c.zurueck}, {"vor", c.vor}, {"alle", c.alle}, {"einpassen", c.einpassen}};
  j["pfad"] = c.pfad;
  Json k = Json::object();
  for (const grafik::Kennzahlzeile& z : c.kennzahlen) k[z.name] = z.wert;
  j["kennzahlen"] = std::move(k);
  j["warnung"] = text(c.warnung);
  return j;
}

Json erweiterungJson(const grafik::Erweiterungsseite& e) {
  Json j;
  j["berechnet"] = e.berechnet;
  j["hinweis"] = text(e.hinweis);
  if (e.berechnet) {
    j["legende"] = e.legende;
    j["x"] = achse(e.x);
    j["y"] = achse(e.y);
    j["spalten"] = e.spalten;
    j["zeilen"] = e.zeilen;
    j["satz"] = e.satz;
  }
  j["hoechstes_k"] = e.hoechstesK;
  j["k"] = e.kWahl;
  j["erweitern"] = e.erweitern;
  return j;
}

Json seiteNachricht(const grafik::Nachrichtseite& n) {
  Json j;
  j["aktiv"] = n.aktiv;
  j["hinweis"] = n.hinweis;
  j["nachricht"] = n.nachricht;
  Json stuecke = Json::array();
  for (const grafik::Nachrichtenstueck& s : n.stuecke) {
    stuecke.push_back({{"text", s.text}, {"wort", s.wort}, {"schattierung", s.schattierung}});
  }
  j["stuecke"] = std::move(stuecke);
  j["ziffern"] = n.ziffern;
  j["zusammenfassung"] = n.zusammenfassung;
  j["gelesen"] = n.gelesen;
  Json schritte = Json::array();
  for (const grafik::Leseeintrag& l : n.leseschritte) schritte.push_back(l.text);
  j["leseschritte"] = std::move(schritte);
  j["leseschritt"] = n.leseschritt;
  j["text"] = n.text;
  j["rest"] = n.rest;
  j["fehler"] = text(n.fehler);
  return j;
}

Json phrasenJson(const std::vector<grafik::Phrasenschritt>& schritte) {
  Json a = Json::array();
  for (const grafik::Phrasenschritt& p : schritte) {
    a.push_back({{"phrase", p.phrase},
                 {"ausgabe", p.ausgabe},
                 {"eintrag", p.eintrag},
                 {"schattierung", p.schattierung}});
  }
  return a;
}

Json kompressionJson(const grafik::Kompressionsseite& k) {
  Json j;
  j["aktiv"] = k.aktiv;
  j["hinweis"] = k.hinweis;
  j["berechnet"] = k.berechnet;
  if (!k.berechnet || !k.aktiv) return j;
  j["spalten"] = k.spalten;
  j["zeilen"] = k.zeilen;
  j["satz"] = k.satz;
  Json intervalle = Json::array();
  for (const grafik::Intervallbalken& b : k.intervalle) {
    intervalle.push_back({{"symbol", b.symbol},
                          {"unten", b.untenText},
                          {"oben", b.obenText},
                          {"sicher", b.sicher}});
  }
  j["intervalle"] = std::move(intervalle);
  j["bruch"] = k.bruch;
  j["lz78"] = phrasenJson(k.lz78);
  j["lzw"] = phrasenJson(k.lzw);
  j["zurueck"] = {{"arithmetisch", k.arithmetischZurueck},
                  {"lz78", k.lz78Zurueck},
                  {"lzw", k.lzwZurueck}};
  j["gekuerzt"] = k.gekuerzt;
  j["praefixe"] = k.praefixe;
  Json kurven = Json::object();
  for (const grafik::Kurve& c : k.kurven) kurven[c.name] = c.werte;
  j["kurven"] = std::move(kurven);
  j["entropie"] = k.entropie;
  j["bestes_f"] = k.bestesF ? Json(*k.bestesF) : Json(nullptr);
  j["x"] = achse(k.x);
  j["y"] = achse(k.y);
  return j;
}

Json gedaechtnisJson(const grafik::Gedaechtnisseite& g) {
  Json j;
  j["quelle"] = g.quelle;
  j["symbole"] = g.symbole;
  j["hinweis"] = text(g.hinweis);
  j["stand"] = text(g.stand);
  j["rechnet"] = g.rechnet;
  j["abbrechen"] = g.abbrechen;
  if (g.bild) {
    const gedaechtnis::Gedaechtnisbild& b = *g.bild;
    j["alphabet"] = b.symbole;
    j["laenge"] = b.laenge;
    j["spalten"] = b.spalten;
    Json zeilen = Json::array();
    for (std::size_t i = 0; i < b.zellen.size(); ++i) {
      zeilen.push_back({{"zellen", b.zellen[i]}, {"duenn", b.zeilen[i].duenn}});
    }
    j["zeilen"] = std::move(zeilen);
    j["duenn_hinweis"] = text(b.duennHinweis);
    j["x"] = achse(g.x);
    j["y"] = achse(g.y);
    j["legende"] = {g.kurveFName, g.kurveHnNName};
    if (b.referenz) {
      Json punkte = Json::array();
      for (const gedaechtnis::Punkt& p : b.referenz->punkte) punkte.push_back({p.x, p.y});
      j["referenz"] = {{"beschriftung", b.referenz->beschriftung},
                       {"quelle", b.referenz->quelle},
                       {"punkte", std::move(punkte)}};
    } else {
      j["referenz"] = nullptr;
    }
    Json vergleich = Json::array();
    for (const gedaechtnis::Vergleichswert& v : b.vergleich) {
      vergleich.push_back({{"name", v.name}, {"bits", v.bitsText}, {"kompressor", v.kompressor}});
    }
    j["vergleich"] = std::move(vergleich);
    j["erklaerung"] = text(b.erklaerung);
  }
  j["naeherung"] = {{"ordnung", g.wahl.ordnung}, {"von", g.wahl.vonOrdnung},
                    {"bis", g.wahl.bisOrdnung},  {"laenge", g.wahl.laenge},
                    {"saat", g.wahl.saat},       {"aktiv", g.naehern},
                    {"text", g.naeherung}};
  return j;
}

}  // namespace

Json laborJson(const grafik::Labormodell& m) {
  grafik::GrafikModell g;
  g.verteilung = m.verteilung.bild;
  g.code = m.codebaum.code;
  Json j = grafikJson(g);
  j["seite"] = std::string(grafik::seitenName(m.seite));
  j["bild"] = m.bild ? Json(std::string(grafik::seitenName(*m.bild))) : Json(nullptr);
  if (j["code"].is_object()) {
    j["code"]["schritt"] = {{"nummer", m.codebaum.schritt}, {"satz", m.codebaum.satz}};
  }
  // L_k / k of the six codes by k, keyed by the names of their coding commands.
  const grafik::Erweiterungsseite& e = m.erweiterung;
  Json stufen = Json::array();
  for (std::size_t i = 0; i < e.k.size(); ++i) {
    Json z;
    z["k"] = e.k[i];
    for (std::size_t c = 0; c < e.kurven.size(); ++c) {
      z[std::string(erweiterung::kCodes[c].name)] = e.kurven[c].werte[i];
    }
    stufen.push_back(std::move(z));
  }
  j["erweiterung"] = std::move(stufen);
  j["erweiterung_entropie"] = e.entropie;
  j["seiten"] = {
      {"Verteilung", verteilungJson(m.verteilung)},    {"Codebaum", codebaumJson(m.codebaum)},
      {"Erweiterung", erweiterungJson(m.erweiterung)}, {"Nachricht", seiteNachricht(m.nachricht)},
      {"Kompression", kompressionJson(m.kompression)},
      {"Gedächtnis", gedaechtnisJson(m.gedaechtnis)},  {"Kanal", kanalseiteJson(m.kanal)}};
  j["austext"] = ausTextJson(m.austext);
  return j;
}

}  // namespace el
