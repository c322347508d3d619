// Everything the window Grafik shows, page by page, as plain data: the page in front, and
// for each page its figures, axis ranges, tick steps, labels, texts and which of its
// buttons can be used. The lab session (GrafikSitzung) yields it after every command; the
// window paints it, the driver prints it, and neither decides anything of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gedaechtnis/gedaechtnisbild.h"
#include "grafik/ablehnung.h"
#include "grafik/aus_text_quelle.h"
#include "grafik/modell.h"
#include "kanal/kanal.h"
#include "kanal/kanalbild.h"
#include "kanal/uebertragung.h"
#include "kanal/uebertragungsbild.h"
#include "nachricht/nachrichtbild.h"

namespace el::grafik {

// The pages in the order of their tabs. A new page: an enumerator here, its name in
// kSeitenNamen, its part in Labormodell, and its commands in a page lab of its own (see
// docs/architektur.md), not in GrafikSitzung.
enum class Seite { Verteilung, Codebaum, Erweiterung, Nachricht, Kompression, Gedaechtnis, Kanal };
inline constexpr std::array<Seite, 7> kSeiten{
    Seite::Verteilung,  Seite::Codebaum,    Seite::Erweiterung, Seite::Nachricht,
    Seite::Kompression, Seite::Gedaechtnis, Seite::Kanal};
inline constexpr std::array<std::string_view, 7> kSeitenNamen{
    "Verteilung", "Codebaum", "Erweiterung", "Nachricht", "Kompression", "Gedächtnis", "Kanal"};

// The page's name as its tab shows it.
std::string_view seitenName(Seite s);
// The page of that tab name, or nothing.
std::optional<Seite> seiteNachName(std::string_view name);

// A value axis: its range, the distance of its labelled ticks (0: the chart chooses) and
// its title.
struct Achse {
  double von = 0, bis = 1;
  double schritt = 0;
  std::string titel;
  bool operator==(const Achse&) const = default;
};

// ---- Page "Verteilung" -----------------------------------------------------------------

struct Verteilungsseite {
  Verteilungsbild bild;
  std::string hinweis;  // shown instead of a chart ("Keine Zeichen gelistet."), or ""
  std::string titel;
  // Bars: the ranks named by their symbols (made unique) up to kBenannteRaenge ranks,
  // else a value axis of ranks.
  bool benannt = true;
  std::vector<std::string> kategorien;
  Achse x, y;
  std::string pName, termName, linieName;  // the legend
  // Log-log (report mode 4): the legend of the points and of the fitted line.
  std::string punkteName, modellName;
  bool operator==(const Verteilungsseite&) const = default;
};

// Up to this many ranks the axis names the symbols; beyond, labels would overlap.
inline constexpr int kBenannteRaenge = 30;

// ---- Page "Codebaum" -------------------------------------------------------------------

struct Kennzahlzeile {
  std::string name, wert;
  bool operator==(const Kennzahlzeile&) const = default;
};

struct Codebaumseite {
  std::optional<Codebild> code;  // empty: no code is current
  std::string hinweis;           // the sentence instead of a tree, or ""
  int schritt = 0;               // the replay: 0 (start) to schritte (the full code)
  int schritte = 0;
  std::string schrittText;  // "Schritt 2 von 7", "" without steps
  std::string satz;         // what step `schritt` did; at 0, how the construction starts
  bool zurueck = false, vor = false, alle = false, einpassen = false;
  std::string pfad;  // digits from the root drawn thick (the chosen read step), or ""
  std::vector<Kennzahlzeile> kennzahlen;
  std::string warnung;  // under the figures when the words are no prefix code, or ""
  bool operator==(const Codebaumseite&) const = default;
};

// ---- Page "Erweiterung" ----------------------------------------------------------------

struct Kurve {
  std::string name;           // the code in words, as legend and table name it
  std::vector<double> werte;  // L_k / k in bits by k
  bool operator==(const Kurve&) const = default;
};

struct Erweiterungsseite {
  bool berechnet = false;  // figures computed (the page was in front or asked for)
  std::string hinweis;     // instead of a chart ("Keine Liste"), or ""
  double entropie = 0;
  std::string entropieText;
  std::vector<int> k;                // 1 up to the largest k
  std::vector<Kurve> kurven;         // the six codes
  std::vector<double> schranke;      // H + 1/k: the bound of the binary Huffman code
  std::vector<double> schranke3;     // H + ld 3 / k: the bound of the ternary one, in bits
  std::vector<std::string> legende;  // the codes, then "H = …", "H + 1/k", "H + ld 3/k"
  Achse x, y;
  std::string ueberschrift;          // above the chart
  std::vector<std::string> spalten;  // of the table
  std::vector<std::vector<std::string>> zeilen;
  std::string tabelle;     // for the clipboard: TAB between cells, CR LF after each row
  std::string satz;        // the entropy and the bounds in a sentence, under the table
  int hoechstesK = 1;      // the largest k of "Erweiterung k"; below 2: none
  int kWahl = 2;           // k chosen for "Erweiterung k"
  bool erweitern = false;  // "Erweiterung k" and its k can be used
  // The chosen k's lines would pass the limit of an entry: "Erweiterung k" is greyed and
  // says why (German, for its tooltip); "" otherwise.
  std::string zuGross;
  bool operator==(const Erweiterungsseite&) const = default;
};

// ---- Page "Nachricht" ------------------------------------------------------------------

struct Nachrichtenstueck {
  std::string text;      // the piece as symbol texts show it
  std::string wort;      // its word; "?" for a character that is no symbol
  int schattierung = 0;  // 0 or 1 alternating; -1: no symbol
  bool operator==(const Nachrichtenstueck&) const = default;
};

struct Leseeintrag {
  std::string text;  // "2. 10 → B", with "(mehrdeutig)" where another word fitted
  std::string pfad;  // its word: the path in the tree
  bool mehrdeutig = false;
  bool operator==(const Leseeintrag&) const = default;
};

// Pieces drawn with their words; a longer message shows its start (the figures count all).
inline constexpr std::size_t kGezeigteStuecke = nachricht::kGezeigteAbschnitte;

struct Nachrichtseite {
  bool aktiv = false;     // a code is current: message and digits can be entered
  std::string hinweis;    // above the page
  std::string nachricht;  // the message as typed
  // A pasted message too long for the pane: the pane stays empty and shows this note.
  std::string textStattFeld;
  bool codiert = true;    // false while the message waits for its coding job
  bool gekuerzt = false;  // more pieces than kGezeigteStuecke: the pieces show the start
  std::vector<Nachrichtenstueck> stuecke;
  std::string ziffern;          // the message's digit stream
  std::string zusammenfassung;  // "6 Ziffern, n·H = …", "" without a message
  std::string gelesen;          // the digit string being read
  std::vector<Leseeintrag> leseschritte;
  int leseschritt = 0;  // the chosen read step, 1 up; 0: none
  std::string text;     // the symbols read, stand-ins as characters
  std::string rest;     // the digits not read into a word
  std::string fehler;   // what went wrong reading, or ""
  bool operator==(const Nachrichtseite&) const = default;
};

// ---- Page "Kompression" ---------------------------------------------------------------

// One step of arithmetic coding: the interval after the symbol, as a bar inside the one
// before, with its exact bounds and the digits every number in it shares.
struct Intervallbalken {
  std::string symbol;
  double unten = 0, oben = 1;
  // The symbol's part of the interval before: [von, bis) of it, its running sum of the
  // list's probabilities (drawn from these, as the bounds soon pass double precision).
  double von = 0, bis = 1;
  std::string untenText, obenText;  // binary, "0.1011"
  std::string sicher;               // the certain digits after "0."
  bool operator==(const Intervallbalken&) const = default;
};

// One step of a dictionary coder: the phrase it took (shaded alternately), what it wrote
// and the entry it added ("" when none).
struct Phrasenschritt {
  std::string phrase;
  std::string ausgabe;  // "(3, a)" or "5"
  std::string eintrag;  // "6: aba"
  int schattierung = 0;
  bool operator==(const Phrasenschritt&) const = default;
};

// Steps are shown for the message's beginning.
inline constexpr std::size_t kKompressionsSchritte = 30;

struct Kompressionsseite {
  bool aktiv = false;      // a code is current
  bool berechnet = false;  // figures computed (the page in front or asked for)
  std::string hinweis;     // above the page
  std::string stand;       // "Wird berechnet …", "Abgebrochen.", ""
  bool rechnet = false;    // a job runs or is due
  bool abbrechen = false;  // "Abbrechen" acts
  std::string nachricht;
  bool gekuerzt = false;  // the steps show only the beginning
  // The coders side by side: name, bits, bits per character, and the measures beside them.
  std::vector<std::string> spalten;
  std::vector<std::vector<std::string>> zeilen;
  std::string satz;  // n, I and n·H in a sentence
  std::vector<Intervallbalken> intervalle;
  std::string bruch;  // the whole message's shortest fraction, "0.…"
  std::string arithmetischZurueck, lz78Zurueck, lzwZurueck;
  std::vector<Phrasenschritt> lz78, lzw;
  // Bits per character against the prefix length, for the code, arithmetic coding, LZ78
  // and LZW, with H and the best F_N as lines.
  std::vector<double> praefixe;
  std::vector<Kurve> kurven;
  double entropie = 0;  // H per character
  std::optional<double> bestesF;
  std::string hName, fName;
  Achse x, y;
  bool operator==(const Kompressionsseite&) const = default;
};

// ---- Page "Kanal" ----------------------------------------------------------------------

// The repetition lengths the page offers (odd, majority decoding).
inline constexpr int kKleinsteWiederholung = 3, kGroessteWiederholung = 9;

// A shared, read-only part of a page, compared by what it holds rather than where (a long
// message's bits are not copied per model).
template <class T>
struct Geteilt : std::shared_ptr<const T> {
  Geteilt() = default;
  Geteilt(std::shared_ptr<const T> p) : std::shared_ptr<const T>(std::move(p)) {}  // NOLINT
  bool operator==(const Geteilt& o) const {
    return this->get() == o.get() || (*this && o && **this == *o);
  }
};

// An entry of a choice list: its text, and what choosing it sets.
struct Kanalwahl {
  std::string name;
  kanal::Art art = kanal::Art::Bsc;
  bool matrix = false;  // the typed matrix rather than a preset
  bool operator==(const Kanalwahl&) const = default;
};
struct Codewahl {
  std::string name;
  kanal::Code code;
  bool operator==(const Codewahl&) const = default;
};

// The page's choice lists: the channel's kinds (the presets, then the typed matrix) and the
// transmission's codes, in the order of their boxes.
std::vector<Kanalwahl> kanalArten();
std::vector<Codewahl> sendeCodes();

// One area of the information diagram: the name in its region, the value text beside or
// below, and both on two lines.
struct Diagrammflaeche {
  std::string name;    // "H(X|Y)"
  double wert = 0;     // bits
  std::string text;    // "H(X|Y) = 0.4999 bit"
  std::string zeilen;  // "H(X|Y)\n0.4999 bit"
  bool operator==(const Diagrammflaeche&) const = default;
};

struct Kanalseite {
  bool berechnet = false;             // figures computed (the page in front or asked for)
  std::string hinweis;                // "Noch kein Kanal …" before the first choice, or ""
  std::optional<kanal::Kanal> kanal;  // the current channel
  // The channel's choices: the kinds (presets, then the typed matrix), the one shown, and
  // the preset's q and parameter with their ranges.
  std::vector<Kanalwahl> arten = kanalArten();
  int art = 0;
  int q = 2, qVon = 2, qBis = kanal::kHoechstens;
  bool qSichtbar = false;  // the symmetric channel only
  std::string qPraefix = "q = ";
  double parameter = 0, parameterVon = 0, parameterBis = 1, parameterSchritt = 0.01;
  int parameterStellen = 4;
  bool parameterAn = true;                // not for a matrix
  std::string parameterPraefix = "p = ";  // "ε = " for BEC
  std::string matrixText;                 // the matrix last typed (rows CR LF, entries TAB)
  std::vector<std::string> matrixFehler;  // why that matrix was not taken, one line per fault
  std::string matrixFehlerText;           // those lines as one text
  std::optional<kanal::Kanalbild> bild;   // with a channel and computed
  std::string titel;                      // the channel's name above the pictures, or ""
  std::vector<Diagrammflaeche> diagramm;  // H(X|Y), I(X;Y), H(Y|X), H(X), H(Y), H(X,Y)
  std::string kapazitaetText;             // C, the input, the closed form, why uniform
  bool uebernehmen = false;               // "Als Liste übernehmen" can act
  // The chart of C against the preset's parameter: its title when it has no curve, the
  // legend of the curve and of the current point, and the axes.
  std::string kurveTitel, kurveName, punktName;
  Achse x, y;
  // Transmission of the message's digits through the channel: the choices and what came
  // out.
  std::vector<Codewahl> codes = sendeCodes();
  int codeWahl = 5;
  kanal::Code code = kanal::kHamming74;
  std::uint32_t saat = 1;
  int saatBis = 2147483647;                   // the largest seed the page's box shows
  int saatGezeigt = 1;                        // the seed as that box shows it
  Geteilt<kanal::Uebertragungsbild> sendung;  // computed
  std::string sendungText;                    // the figures, or why nothing was sent
  bool gelesenZeigen = false;  // the message read back is shown (sendung->lesung.gelesen)
  std::string gelesenMehr;     // " … (die ersten n von m Symbolen)" when not all are shown
  std::string gelesenSatz;     // the summary under it
  bool operator==(const Kanalseite&) const = default;
};

// ---- Page "Gedächtnis" ----------------------------------------------------------------

// The approximation's controls: the order (its range depends on what a symbol is), the
// length in symbols and the seed.
struct Naeherungswahl {
  int ordnung = 3, vonOrdnung = 0, bisOrdnung = 5;
  std::uint64_t laenge = 300, hoechsteLaenge = 10000;
  std::uint32_t saat = 1;
  bool operator==(const Naeherungswahl&) const = default;
};

// How far one compressor has got while the compressors run.
struct Kompressorfortschritt {
  std::string name;  // "zlib -9"
  int promille = 0;  // of the text fed to it, 0 to 1000
  bool operator==(const Kompressorfortschritt&) const = default;
};

struct Gedaechtnisseite {
  std::string quelle;      // where the text comes from, as the page names it
  std::string symbole;     // what a symbol is, e.g. "Buchstaben, klein, mit Leerzeichen"
  std::string hinweis;     // instead of the figures ("Der Text enthält kein Symbol."), or ""
  std::string stand;       // "Wird berechnet …", "Kompressoren laufen …", "Abgebrochen.", ""
  bool rechnet = false;    // a job runs or is due
  bool abbrechen = false;  // "Abbrechen" acts
  // While the compressors run: one bar each, in the order of the comparison's rows.
  std::vector<Kompressorfortschritt> kompressoren;
  // The figures once counted; the compressors' rows once they ran.
  std::optional<gedaechtnis::Gedaechtnisbild> bild;
  Achse x, y;
  std::string kurveFName, kurveHnNName;  // the legend
  Naeherungswahl wahl;
  bool naehern = false;   // the approximation's controls act
  std::string naeherung;  // the text drawn, or ""
  bool operator==(const Gedaechtnisseite&) const = default;
};

// ---- The whole window ------------------------------------------------------------------

struct Labormodell {
  Seite seite = Seite::Verteilung;
  // The page whose drawing "Bild kopieren" takes; empty on a page without a picture.
  std::optional<Seite> bild;
  bool eingabe = false;  // the lab's entries ("Aus Text …", "Erweiterung k") can act
  Verteilungsseite verteilung;
  Codebaumseite codebaum;
  Erweiterungsseite erweiterung;
  Nachrichtseite nachricht;
  Kompressionsseite kompression;
  Kanalseite kanal;
  Gedaechtnisseite gedaechtnis;
  AusTextModell austext;  // the dialog "Aus Text"
  bool operator==(const Labormodell&) const = default;
};

}  // namespace el::grafik
