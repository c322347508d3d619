#include "skript/skript.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <istream>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "grafik/aktueller_code.h"
#include "grafik/grafik_sitzung.h"
#include "nachricht/codieren.h"
#include "nachricht/decodieren.h"
#include "skript/austext_befehle.h"
#include "skript/befehlslauf.h"
#include "skript/gedaechtnis_befehle.h"
#include "skript/kanal_befehle.h"
#include "skript/kompression_json.h"
#include "skript/labor_json.h"
#include "skript/nachricht_json.h"
#include "skript/woerter.h"
#include "skript/zeilenleser.h"
#include "skript/zustand.h"
#include "vontext/voreinstellungen.h"
#include "window/eingabeweg.h"
#include "window/hauptfenster.h"
#include "window/headless_view.h"

namespace el {
namespace {

using Json = nlohmann::ordered_json;

bool istLeerraum(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view beschnitten(std::string_view z) {
  while (!z.empty() && istLeerraum(z.front())) z.remove_prefix(1);
  while (!z.empty() && istLeerraum(z.back())) z.remove_suffix(1);
  return z;
}

// Line ends as the window's text box holds them: CR LF, a lone LF and a lone CR all
// become CR LF.
std::string zeilenendenNormalisiert(const std::string& t) {
  std::string r;
  r.reserve(t.size() + t.size() / 8);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r') {
      if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
      r += "\r\n";
    } else if (t[i] == '\n') {
      r += "\r\n";
    } else {
      r += t[i];
    }
  }
  return r;
}

}  // namespace

// The driver's own session: a headless main window and its lab.
struct Kopflos {
  HeadlessView view;
  Hauptfenster fenster{view};
  grafik::GrafikSitzung labor{fenster.sitzung(), fenster.code(),
                              [this] { return view.isShown(Ctl::Grafik); }};
};

class Sitzungslauf {
 public:
  // The driver: a headless session of its own, answers on `out`.
  Sitzungslauf(std::ostream* out, std::size_t zeilenGrenze)
      : eigen_(std::make_unique<Kopflos>()),
        out_(out),
        kopflos_(&eigen_->view),
        view_(eigen_->view),
        fenster_(eigen_->fenster),
        labor_(eigen_->labor) {
    eigen_->view.setEventSink(&eigen_->fenster);
    // No worker here: the lab's jobs run at once.
    labor_.sofortRechnen(true);
    // The lab's entries run as the user's events, through the main window's router; an
    // extension's lines must fit the bound of a session line.
    labor_.eingabewegSetzen(
        [this](const std::string& zeilen) { eingebenUndAnnehmen(fenster_, view_, zeilen); });
    labor_.zeilenGrenzeSetzen(zeilenGrenze);
  }

  // A window's own logic (the replay of a lesson): answers are dropped, and the window
  // keeps its entry way and workers.
  Sitzungslauf(View& view, Hauptfenster& fenster, grafik::GrafikSitzung& labor)
      : view_(view), fenster_(fenster), labor_(labor) {}

  Kopflos* kopflos() { return eigen_.get(); }

  // Runs one line; the reason when it was refused.
  std::optional<std::string> zeileMitGrund(std::string_view roh, std::uint64_t nummer) {
    grund_.reset();
    zeile(roh, nummer);
    return grund_;
  }

  void zeile(std::string_view roh, std::uint64_t nummer) {
    const std::string_view z = beschnitten(roh);
    // Empty lines and comments.
    if (z.empty() || z.front() == '#') return;
    nummer_ = nummer;
    // No command takes more than three words: a fourth only tells that there are too many.
    const std::vector<Wort> w = woerter(z, 4);
    const std::string_view befehl = w.front().text;
    if (befehl == "click") {
      click(w);
    } else if (befehl == "scroll") {
      scroll(w);
    } else if (befehl == "type") {
      type(w);
    } else if (befehl == "get") {
      get(w);
    } else if (befehl == "vontext") {
      vonText(w);
    } else if (befehl == "erweiterung") {
      erweitern(w);
    } else if (befehl == "grafik") {
      // The lab model, whether or not a window would show it; the extension's figures too.
      if (w.size() != 1) return ablehnen("grafik takes no arguments");
      labor_.alleSeitenPlanen();
      labor_.sofortAusfuehren();
      ausgeben(laborJson(labor_.alleSeiten()));
    } else if (befehl == "austext") {
      ausText(w.front().rest);
    } else if (befehl == "nachricht" || befehl == "decodiere") {
      nachricht(w);
    } else if (befehl == "arithmetisch" || befehl == "lz78" || befehl == "lzw") {
      kompression(w);
    } else if (befehl == "seite") {
      seite(w);
    } else if (befehl == "schritt") {
      schritt(w);
    } else if (befehl == "leseschritt") {
      leseschritt(w);
    } else if (befehl == "kwahl") {
      kWahl(w);
    } else if (befehl == "gedaechtnisseite") {
      gedaechtnisseite(w);
    } else if (befehl == "kompressionsseite") {
      if (w.size() == 1) {
        // The page as `grafik` prints it, computed at once.
        labor_.alleSeitenPlanen();
        labor_.sofortAusfuehren();
        Json j = laborJson(labor_.alleSeiten())["seiten"]["Kompression"];
        j["kind"] = "kompressionsseite";
        return ausgeben(j);
      }
      if (w.size() != 2 || w[1].text != "abbrechen") {
        return ablehnen("usage: kompressionsseite [abbrechen]");
      }
      if (const grafik::Ablehnung a = labor_.kompression().abbrechen()) return ablehnen(*a);
    } else if (befehl == "bild") {
      if (w.size() != 1) return ablehnen("bild takes no arguments");
      if (const grafik::Ablehnung a = labor_.bildKopieren()) return ablehnen(*a);
      Json j;
      j["kind"] = "bild";
      j["seite"] = std::string(grafik::seitenName(*labor_.modell().bild));
      ausgeben(j);
    } else if (KanalBefehle::istBefehl(befehl)) {
      antworten(kanal_.ausfuehren(z));
    } else if (istGedaechtnisBefehl(befehl)) {
      antworten(gedaechtnisBefehl(befehl, w.front().rest));
    } else if (befehl == "state") {
      if (w.size() != 1) return ablehnen("state takes no arguments");
      if (kopflos_) ausgeben(zustandAlle(*kopflos_));
    } else {
      ablehnen("unknown command");
    }
  }

  // A line longer than the reader's bound, refused by its number.
  void zuLang(std::uint64_t nummer, std::size_t grenze) {
    nummer_ = nummer;
    ablehnen("line longer than " + std::to_string(grenze) + " bytes");
  }

  // A command that ran out of memory: what it built is gone again, so the line is refused
  // and the session goes on. The message names the command and the size of its line.
  void ohneSpeicher(std::string_view roh, std::uint64_t nummer) {
    nummer_ = nummer;
    const std::string_view z = beschnitten(roh);
    const std::string_view befehl = z.substr(0, z.find_first_of(" \t"));
    ablehnen("zu wenig Speicher für " + std::string(befehl) + " (eine Zeile von " +
             std::to_string(roh.size()) + " Bytes)");
  }

  bool abgelehnt() const { return abgelehnt_; }

 private:
  void click(const std::vector<Wort>& w) {
    if (w.size() != 2) return ablehnen("usage: click NAME");
    const std::optional<Ctl> c = name(w[1].text);
    if (!c) return;
    const Steuerelement& s = steuerelement(*c);
    if (s.kind == Kind::Menu && s.parent) {
      // A sub-entry is reachable only through its top-level entry.
      if (!view_.isShown(*s.parent)) {
        return ablehnen("menu " + std::string(steuerelement(*s.parent).name) + " is hidden");
      }
    } else if (!view_.isShown(*c)) {
      return ablehnen(std::string(s.name) + " is hidden");
    }
    // Controls without a Click handler (text boxes, scroll bars, plain labels, menus
    // that only open their sub-entries) do nothing.
    fenster_.event(*c, Event::Click);
  }

  void scroll(const std::vector<Wort>& w) {
    if (w.size() != 3) return ablehnen("usage: scroll NAME VALUE");
    const std::optional<Ctl> c = name(w[1].text);
    if (!c) return;
    const Steuerelement& s = steuerelement(*c);
    if (s.kind != Kind::ScrollBar) return ablehnen(std::string(s.name) + " is no scroll bar");
    if (!view_.isShown(*c)) return ablehnen(std::string(s.name) + " is hidden");
    const std::optional<long long> wert = ganzeZahl(w[2].text);
    if (!wert) return ablehnen("value is not a whole number");
    if (*wert < s.min || *wert > s.max) {
      return ablehnen("value out of range " + std::to_string(s.min) + " to " +
                      std::to_string(s.max));
    }
    // The Change runs inside setValue, and only when the value differs.
    view_.setValue(*c, static_cast<int>(*wert));
  }

  void type(const std::vector<Wort>& w) {
    if (w.size() < 3) return ablehnen("usage: type NAME TEXT");
    const std::optional<Ctl> c = name(w[1].text);
    if (!c) return;
    const Steuerelement& s = steuerelement(*c);
    if (s.kind != Kind::TextBox) return ablehnen(std::string(s.name) + " is no text box");
    if (!view_.isShown(*c)) return ablehnen(std::string(s.name) + " is hidden");
    if (s.readOnly) return ablehnen(std::string(s.name) + " is read-only");
    const std::optional<std::string> text = jsonText(w[1].rest);
    if (!text) return ablehnen("TEXT is not one JSON string literal");
    // Typing runs no handler.
    view_.setText(*c, zeilenendenNormalisiert(*text));
  }

  void get(const std::vector<Wort>& w) {
    if (w.size() != 2) return ablehnen("usage: get NAME");
    const std::optional<Ctl> c = name(w[1].text);
    if (!c) return;
    if (kopflos_) ausgeben(zustand(*kopflos_, *c));
  }

  // "Aus Text …": the text's distribution into the input pane, then the acceptance.
  void vonText(const std::vector<Wort>& w) {
    if (w.size() < 3) return ablehnen("usage: vontext OPTION TEXT");
    const std::optional<vontext::Art> art = vontext::artNachName(w[1].text);
    if (!art) {
      return ablehnen(
          "OPTION is none of zeichen, zeichen-klein, buchstaben, paare, woerter "
          "(each with +klein, +buchstaben, +leerzeichen or +codepunkte)");
    }
    const std::optional<std::string> text = jsonText(w[1].rest);
    if (!text) return ablehnen("TEXT is not one JSON string literal");
    if (!view_.isShown(Ctl::Eingaben)) return ablehnen("menu Eingaben is hidden");
    std::string zeilen;
    try {
      zeilen = vontext::zeilenAusText(*text, *art);
    } catch (const vontext::ZuVieleSymbole&) {
      return ablehnen("TEXT has more than " + std::to_string(vontext::kHoechstensVerschieden) +
                      " distinct symbols");
    }
    if (zeilen.empty()) return ablehnen("TEXT holds no symbol of that kind");
    eingebenUndAnnehmen(fenster_, view_, zeilen);
  }

  // "Erweiterung k" of the Grafik window with k chosen: the k-th extension into the input
  // pane, then the acceptance.
  void erweitern(const std::vector<Wort>& w) {
    if (w.size() != 2) return ablehnen("usage: erweiterung K");
    const std::optional<long long> k = ganzeZahl(w[1].text);
    if (!k) return ablehnen("K is not a whole number");
    if (const grafik::Ablehnung a = labor_.erweiterung().kWaehlen(*k)) return ablehnen(*a);
    if (const grafik::Ablehnung a = labor_.erweiterung().erweitern()) return ablehnen(*a);
  }

  // The k of "Erweiterung k" chosen without entering the extension.
  void kWahl(const std::vector<Wort>& w) {
    if (w.size() != 2) return ablehnen("usage: kwahl K");
    const std::optional<long long> k = ganzeZahl(w[1].text);
    if (!k) return ablehnen("K is not a whole number");
    if (const grafik::Ablehnung a = labor_.erweiterung().kWaehlen(*k)) return ablehnen(*a);
  }

  // The controls of the page "Gedächtnis": the approximation's order, length and seed,
  // "Neu ziehen" and "Abbrechen".
  void gedaechtnisseite(const std::vector<Wort>& w) {
    const char* const kGebrauch = "usage: gedaechtnisseite ordnung K|laenge N|saat S|neu|abbrechen";
    if (w.size() < 2) return ablehnen(kGebrauch);
    const std::string_view was = w[1].text;
    grafik::Ablehnung a;
    if (w.size() == 2 && was == "neu") {
      a = labor_.gedaechtnis().neuZiehen();
    } else if (w.size() == 2 && was == "abbrechen") {
      a = labor_.gedaechtnis().abbrechen();
    } else if (w.size() == 3 && (was == "ordnung" || was == "laenge" || was == "saat")) {
      const std::optional<long long> n = ganzeZahl(w[2].text);
      if (!n) return ablehnen("the value is not a whole number");
      grafik::GedaechtnisLabor& g = labor_.gedaechtnis();
      a = was == "ordnung" ? g.ordnung(*n) : was == "laenge" ? g.laenge(*n) : g.saat(*n);
    } else {
      a = kGebrauch;
    }
    if (a) ablehnen(*a);
  }

  // The page in front, by its tab's name.
  void seite(const std::vector<Wort>& w) {
    if (w.size() != 2) return ablehnen("usage: seite NAME");
    const std::optional<grafik::Seite> s = grafik::seiteNachName(w[1].text);
    if (!s) {
      return ablehnen(
          "NAME is none of Verteilung, Codebaum, Erweiterung, Nachricht, Kompression, "
          "Gedächtnis, Kanal");
    }
    if (const grafik::Ablehnung a = labor_.seite(*s)) return ablehnen(*a);
  }

  // The replay of the code page: one step on or back, all steps, or step N (0 the start).
  void schritt(const std::vector<Wort>& w) {
    if (w.size() != 2) return ablehnen("usage: schritt vor|zurueck|alle|N");
    const std::string_view was = w[1].text;
    grafik::Ablehnung a;
    if (was == "vor") {
      a = labor_.codebaum().schrittVor();
    } else if (was == "zurueck") {
      a = labor_.codebaum().schrittZurueck();
    } else if (was == "alle") {
      a = labor_.codebaum().alleSchritte();
    } else if (const std::optional<long long> n = ganzeZahl(was)) {
      a = labor_.codebaum().schritt(*n);
    } else {
      a = "usage: schritt vor|zurueck|alle|N";
    }
    if (a) ablehnen(*a);
  }

  // "Aus Text …" of the Grafik window: the dialog's commands on the lab session's source.
  void ausText(std::string_view args) {
    // In a window, a lesson's file must be the one recorded: never a FIFO or device.
    antworten(ausTextAusfuehren(labor_, args, /*nurMitPruefsumme=*/!eigen_));
  }

  // The read step chosen in the list of the page "Nachricht" (1 up; 0: none).
  void leseschritt(const std::vector<Wort>& w) {
    if (w.size() != 2) return ablehnen("usage: leseschritt N");
    const std::optional<long long> n = ganzeZahl(w[1].text);
    if (!n) return ablehnen("N is not a whole number");
    if (const grafik::Ablehnung a = labor_.nachricht().leseschritt(*n)) ablehnen(*a);
  }

  // Page "Nachricht" of the Grafik window: a message coded with the current code, or a
  // digit string read back with it. The page keeps it, and the answer shows it.
  void nachricht(const std::vector<Wort>& w) {
    const bool codieren = w.front().text == "nachricht";
    if (w.size() < 2)
      return ablehnen(codieren ? "usage: nachricht TEXT" : "usage: decodiere DIGITS");
    const std::optional<std::string> text = jsonText(w.front().rest);
    if (!text) {
      return ablehnen(std::string(codieren ? "TEXT" : "DIGITS") +
                      " is not one JSON string literal");
    }
    // The answer is the page's own result, so the text is coded or read once.
    const grafik::Ablehnung a = codieren ? labor_.nachricht().nachricht(std::move(*text))
                                         : labor_.nachricht().decodieren(std::move(*text));
    if (a) return ablehnen(*a);
    labor_.sofortAusfuehren();
    if (!codieren) return ausgeben(decodiertJson(labor_.nachricht().gelesen()));
    const nachricht::Nachrichtbild* b = labor_.nachricht().codiert();
    if (b == nullptr) return ablehnen("the message was not coded");
    if (out_ == nullptr) return;  // a replay in the window prints nothing
    nachrichtSchreiben(*out_, *b);
    out_->flush();
  }

  // Page "Kompression": the message coded arithmetically with the current list, or by
  // LZ78 or LZW. Refused as "nachricht" is; the page keeps the message.
  void kompression(const std::vector<Wort>& w) {
    const std::string_view befehl = w.front().text;
    if (w.size() < 2) return ablehnen("usage: " + std::string(befehl) + " TEXT");
    const std::optional<std::string> text = jsonText(w.front().rest);
    if (!text) return ablehnen("TEXT is not one JSON string literal");
    if (const grafik::Ablehnung a = labor_.nachricht().nachricht(*text)) return ablehnen(*a);
    if (befehl == "lz78") return ausgeben(lz78Json(*text));
    if (befehl == "lzw") return ausgeben(lzwJson(*text));
    const auto code = grafik::aktuellerCode(fenster_.sitzung(), fenster_.code());
    ausgeben(arithmetischJson(nachricht::wortliste(fenster_.sitzung(), code->zweige), *text));
  }

  // The control of that name; refuses the command when there is none.
  std::optional<Ctl> name(std::string_view n) {
    const std::optional<Ctl> c = ctlByName(n);
    if (!c) ablehnen("unknown name");
    return c;
  }

  void ablehnen(const std::string& meldung) {
    abgelehnt_ = true;
    grund_ = meldung;
    Json j;
    j["error"] = meldung;
    j["line"] = nummer_;
    ausgeben(j);
  }

  void antworten(const Befehlsantwort& a) {
    if (a.fehler) return ablehnen(*a.fehler);
    // The lab's choices answer nothing, as the lab's other commands.
    if (!a.json.is_null()) ausgeben(a.json);
  }

  void ausgeben(const Json& j) {
    if (out_ == nullptr) return;
    // UTF-8 stays UTF-8; bytes that are no valid UTF-8 are replaced, never thrown on.
    *out_ << j.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) << '\n';
    out_->flush();
  }

  std::unique_ptr<Kopflos> eigen_;
  std::ostream* out_ = nullptr;
  HeadlessView* kopflos_ = nullptr;  // the view `get` and `state` read; none in a window
  View& view_;
  Hauptfenster& fenster_;
  grafik::GrafikSitzung& labor_;
  KanalBefehle kanal_{labor_};
  std::uint64_t nummer_ = 0;
  bool abgelehnt_ = false;
  std::optional<std::string> grund_;
};

namespace {

// The reason of a stream error, for the message.
std::string grund(const std::exception& e) {
  if (const auto* s = dynamic_cast<const std::system_error*>(&e)) return s->code().message();
  return e.what();
}

int melden(std::ostream& meldungen, std::uint64_t nummer, const std::string& was) {
  meldungen << "entropielabor-skript: line " << nummer << ": " << was << std::endl;
  return kStatusEinAusgabe;
}

// Sets the output stream to throw on badbit for the run, and back afterwards.
class AusnahmenBeiFehler {
 public:
  explicit AusnahmenBeiFehler(std::ostream& out) : out_(out), vorher_(out.exceptions()) {
    out_.exceptions(std::ios::badbit);
  }
  ~AusnahmenBeiFehler() {
    try {
      out_.exceptions(vorher_);
    } catch (...) {
    }
  }
  AusnahmenBeiFehler(const AusnahmenBeiFehler&) = delete;
  AusnahmenBeiFehler& operator=(const AusnahmenBeiFehler&) = delete;

 private:
  std::ostream& out_;
  std::ios::iostate vorher_;
};

}  // namespace

int skriptAusfuehren(std::istream& in, std::ostream& out, std::ostream& meldungen,
                     std::size_t zeilenGrenze) {
  if (!out) return melden(meldungen, 0, "cannot write the answers");
  std::streambuf* const quelle = in.rdbuf();
  if (quelle == nullptr) return melden(meldungen, 1, "cannot read: no input");
  // From here a write error of any answer reaches this loop as an exception, with the
  // reason of the stream buffer where it gives one.
  const AusnahmenBeiFehler ausnahmen(out);
  Sitzungslauf lauf(&out, zeilenGrenze);
  std::string zeile;
  std::uint64_t nummer = 0;
  for (;;) {
    Gelesen gelesen;
    try {
      gelesen = naechsteZeile(*quelle, zeile, zeilenGrenze);
    } catch (const std::bad_alloc&) {
      return melden(meldungen, nummer + 1, "cannot read: out of memory");
    } catch (const std::exception& e) {
      return melden(meldungen, nummer + 1, "cannot read: " + grund(e));
    }
    if (gelesen == Gelesen::Ende) break;
    ++nummer;
    try {
      try {
        if (gelesen == Gelesen::ZuLang) {
          lauf.zuLang(nummer, zeilenGrenze);
        } else {
          lauf.zeile(zeile, nummer);
        }
      } catch (const std::bad_alloc&) {
        lauf.ohneSpeicher(zeile, nummer);
      }
    } catch (const std::bad_alloc&) {
      // Not even the refusal fits.
      return melden(meldungen, nummer, "out of memory");
    } catch (const std::system_error& e) {
      // std::ios_base::failure is one too: the output went bad without a reason.
      return melden(meldungen, nummer, "cannot write the answer: " + grund(e));
    }
  }
  return lauf.abgelehnt() ? kStatusAbgelehnt : kStatusAlleLiefen;
}

int skriptAusfuehren(std::istream& in, std::ostream& out) {
  return skriptAusfuehren(in, out, std::cerr);
}

Befehlslauf::Befehlslauf() : lauf_(std::make_unique<Sitzungslauf>(nullptr, kZeilenGrenze)) {}

Befehlslauf::Befehlslauf(View& view, Hauptfenster& fenster, grafik::GrafikSitzung& labor)
    : lauf_(std::make_unique<Sitzungslauf>(view, fenster, labor)) {}

Befehlslauf::~Befehlslauf() = default;

std::optional<std::string> Befehlslauf::zeile(std::string_view z, std::uint64_t nummer) {
  return lauf_->zeileMitGrund(z, nummer);
}

HeadlessView* Befehlslauf::view() {
  Kopflos* k = lauf_->kopflos();
  return k ? &k->view : nullptr;
}

Hauptfenster* Befehlslauf::fenster() {
  Kopflos* k = lauf_->kopflos();
  return k ? &k->fenster : nullptr;
}

grafik::GrafikSitzung* Befehlslauf::labor() {
  Kopflos* k = lauf_->kopflos();
  return k ? &k->labor : nullptr;
}

}  // namespace el
