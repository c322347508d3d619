// "Aus Text …" as data: where the table comes from (a built-in sample, a typed text or a
// file's contents), what a symbol is and the switches, the resulting table, and
// "Übernehmen". Each user action is a command; after each, modell() is everything the
// dialog shows. Counting, sorting, the fold into "Rest" and the table rows are built in a
// job (see hintergrund.h) off the owner's thread; a file is read in such a job too.
//
// The rules: the table always matches the source and the options shown. A typed text is
// counted after each change (the front-end sends it once typing pauses); a file is read
// again when an option changes; choosing a sample or "(eigener Text)" shows that source's
// table and forgets the file. While a file is read, only "Abbrechen" acts; stopped part-way,
// the table holds what was read and says "(abgebrochen)". Bytes that are no UTF-8 count as
// "�" and a note says how many. A text of more than kHoechstensVerschiedene distinct
// symbols, or one too large for memory, is refused with a message instead of a table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grafik/ablehnung.h"
#include "grafik/hintergrund.h"
#include "grafik/textdatei.h"
#include "vontext/haeufigkeiten.h"
#include "vontext/tabellenbild.h"
#include "vontext/zaehlung.h"

namespace el::grafik {

inline constexpr std::uint64_t kHoechstensVerschiedene = 1'000'000;
// A pasted text longer than this is not put into the pane (laying out a line of megabytes
// takes a text field seconds per keystroke): it becomes the text, and the pane shows a note.
inline constexpr std::size_t kHoechstensImFeld = 1 << 20;

// What a counting job yields.
struct AusTextErgebnis {
  vontext::Haeufigkeiten tabelle;  // folded to at most 256 rows
  std::vector<vontext::Tabellenzeile> zeilen;
  bool vollstaendig = true;     // false: stopped part-way
  std::uint64_t ungueltig = 0;  // sequences that are no UTF-8
  std::string fehler;           // instead of a table
  std::string sha256;           // of a regular file read to its end, else empty
};

struct AusTextSchalterBild {
  std::string name;  // the driver's name
  std::string text;  // the check box's text
  bool an = false;
  bool aktiv = true;
  bool operator==(const AusTextSchalterBild&) const = default;
};

struct AusTextModell {
  std::string titel;                   // "Aus Text"
  std::vector<std::string> proben;     // "(eigener Text)", then the samples
  int probe = 0;                       // the one chosen
  std::string quelle;                  // "Quelle: …" of a sample, else empty
  std::string textStattFeld;           // a long pasted text: the pane is empty and shows this
  std::vector<std::string> einheiten;  // "Ein Symbol ist:" choices
  int einheit = 0;
  bool einheitAktiv = true;
  std::vector<AusTextSchalterBild> schalter;
  std::string datei;  // the file's name while it is the source
  std::vector<vontext::Tabellenzeile> zeilen;
  std::uint64_t tabellenStand = 0;  // grows whenever the rows change
  std::string summe;                // "27 Symbole, 1000 gezählt aus absatz.txt"
  std::string hinweis;              // e.g. bytes that are no UTF-8
  std::string fehler;               // why there is no table
  bool zaehlt = false;              // a job is running or due
  bool liest = false;               // a file is being read
  std::optional<int> fortschritt;   // per mille of the file, when its size is known
  std::uint64_t gelesen = 0;        // bytes of the file read so far
  bool bedienbar = true;            // sample, text, options and "Datei öffnen …" act
  bool abbrechenAktiv = false;
  bool uebernehmenAktiv = false;
  bool operator==(const AusTextModell&) const = default;
};

class AusTextQuelle {
 public:
  // hoechstens: the cap on distinct symbols (smaller only in tests).
  explicit AusTextQuelle(std::uint64_t hoechstens = kHoechstensVerschiedene);
  // Its jobs report to this object.
  AusTextQuelle(const AusTextQuelle&) = delete;
  AusTextQuelle& operator=(const AusTextQuelle&) = delete;

  // Commands. Each returns why it cannot act now (and then changes nothing), else nothing.
  Ablehnung probeWaehlen(int index);  // 0: "(eigener Text)"
  Ablehnung textSetzen(std::string text);
  // A paste: refused when it is short enough for the pane (the front-end inserts it and
  // sends the whole text with textSetzen); a longer one replaces the text at once.
  Ablehnung einfuegen(std::string text);
  Ablehnung dateiLesen(const std::string& pfad);
  Ablehnung einheitWaehlen(int index);
  Ablehnung schalterSetzen(std::size_t index, bool an);
  Ablehnung abbrechen();
  // Tells whatever job runs to stop, the dialog closing or the program ending.
  void anhalten();
  // The entry lines of the table on "Übernehmen", or nothing when it is greyed.
  std::optional<std::string> uebernehmen() const;
  // Whether the program takes entries now (from the owner's guard).
  void eingabeErlauben(bool ja) { erlaubt_ = ja; }

  // The job to run next, once; nothing when none is due. The previous one, if still
  // running, has been told to stop.
  std::optional<Auftrag> auftragNehmen();
  // The result of job `nummer`; ignored when a later job was started since.
  void fertig(std::uint64_t nummer, AusTextErgebnis e);
  // Runs every due job in this thread (the driver's way).
  void sofortAusfuehren();

  AusTextModell modell() const;

  // What the source counts, for the page "Gedächtnis": the typed text, a file's path, or
  // a sample (1 up), and what a symbol is.
  struct Herkunft {
    std::string text;
    std::string pfad, dateiName;
    int probe = 0;
    vontext::Einheit einheit = vontext::Einheit::Zeichen;
    vontext::Optionen optionen;
  };
  Herkunft herkunft() const;
  const vontext::Haeufigkeiten& tabelle() const { return tabelle_; }
  // The SHA-256 of the file the table was counted from, when it was a regular file read
  // to its end; empty otherwise and while a new count is due.
  const std::string& dateiSha256() const { return sha256_; }

 private:
  enum class Art { Text, Probe, Datei };
  vontext::Optionen optionen() const;
  vontext::Einheit einheit() const;
  void neuZaehlen();
  void zeigen(AusTextErgebnis e);

  Art art_ = Art::Text;
  int probe_ = 0;
  std::string text_;
  bool textImFeld_ = true;  // false: a long pasted text the pane does not hold
  std::string pfad_;
  std::string dateiName_;
  int einheit_ = 0;
  std::vector<bool> schalter_;
  bool erlaubt_ = true;
  std::uint64_t hoechstens_;

  vontext::Haeufigkeiten tabelle_;
  std::vector<vontext::Tabellenzeile> zeilen_;
  std::uint64_t stand_ = 0;
  bool vollstaendig_ = true;
  std::uint64_t ungueltig_ = 0;
  std::string fehler_;
  std::string dateiGezaehlt_;  // the file the table was counted from

  std::uint64_t nummer_ = 0;  // of the latest job
  std::optional<Auftrag> faellig_;
  std::string sha256_;
  bool laeuft_ = false;  // the latest job was taken and has not reported yet
  std::shared_ptr<Lesesteuerung> steuerung_;
  bool liestDatei_ = false;
};

}  // namespace el::grafik
