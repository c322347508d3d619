// The driver's commands as data: name, usage, meaning, what it answers and what it costs.
// `--help` prints from this list, the fuzz checker reads the kind of each answer from it,
// and a test checks that the fuzz dictionary and seed corpus hold every command, so a
// new command is one new row here (and its branch in the command loop).
//
// Cost model of every command: time O(n log n) and memory O(n), where n is the bytes of
// its own line plus the state it reads (the texts of the controls, the list's symbol
// texts, the current code) plus what it writes (its answer, the lines it enters); the
// constants are measured by bench/befehle_bench.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace el {

// What a command prints when it is not refused (a refusal is always one error line).
enum class Antwort {
  Nichts,              // nothing
  Objekt,              // one object whose "kind" is Befehl::art
  Steuerelement,       // one state object of the control named (`get`)
  AlleSteuerelemente,  // one object holding the state object of every control (`state`)
};

struct Befehl {
  std::string_view name;
  std::string_view aufruf;     // the usage line, e.g. "scroll NAME VALUE"
  std::string_view bedeutung;  // what it does, one sentence
  Antwort antwort;
  std::string_view art;     // the "kind" of the answer where antwort is Objekt
  std::string_view kosten;  // how time and memory grow, one sentence
};

inline constexpr std::array kBefehle = {
    Befehl{"click", "click NAME", "click the control or menu entry NAME", Antwort::Nichts, "",
           "the handler's: linear in the list and the texts it reads (the acceptance reads "
           "the input pane), the report sorted once"},
    Befehl{"scroll", "scroll NAME VALUE", "move the scroll bar NAME to the whole number VALUE",
           Antwort::Nichts, "", "the Change handler's: linear in the list, the report rewritten"},
    Befehl{"type", "type NAME TEXT", "replace the text of the text box NAME by TEXT, a JSON string",
           Antwort::Nichts, "", "linear in the line"},
    Befehl{"get", "get NAME", "print the state of NAME", Antwort::Steuerelement, "",
           "linear in the text of NAME"},
    Befehl{"state", "state", "print the state of every control and menu entry",
           Antwort::AlleSteuerelemente, "", "linear in all texts of the window"},
    Befehl{"grafik", "grafik", "print what the window Grafik draws (the picture model)",
           Antwort::Objekt, "grafik",
           "linear in the list's symbol texts and code words, plus the extension figures "
           "on at most 256 tuples a step"},
    Befehl{"seite", "seite NAME",
           "bring the page NAME of the window Grafik to the front (its tab's name: "
           "Verteilung, Codebaum, Erweiterung, Nachricht, Kompression, Gedächtnis, Kanal)",
           Antwort::Nichts, "", "constant; the page's model is built when grafik asks"},
    Befehl{"schritt", "schritt WHICH",
           "replay the current code: vor, zurueck, alle, or a step number (0 is the start)",
           Antwort::Nichts, "", "the forest of that step: linear in the list"},
    Befehl{"leseschritt", "leseschritt N",
           "choose read step N of the digits read back (1 up; 0 none): its path is drawn in "
           "the code tree",
           Antwort::Nichts, "", "constant"},
    Befehl{"kwahl", "kwahl K", "choose the k of \"Erweiterung k\" without entering it",
           Antwort::Nichts, "", "constant"},
    Befehl{"bild", "bild", "print which page's picture \"Bild kopieren\" takes", Antwort::Objekt,
           "bild", "constant"},
    Befehl{"vontext", "vontext OPTION TEXT",
           "enter the distribution of TEXT (a JSON string); OPTION is zeichen, zeichen-klein, "
           "buchstaben, paare or woerter, each optionally with +codepunkte (code points, not "
           "what a reader sees as one character), +klein, +buchstaben, +leerzeichen",
           Antwort::Nichts, "",
           "counting linear in the line, then the distinct symbols sorted (n log n)"},
    Befehl{"erweiterung", "erweiterung K", "enter the K-th extension of the current list",
           Antwort::Nichts, "",
           "at most 256 tuples; their lines are bounded by the line limit, and refused beyond "
           "it"},
    Befehl{"nachricht", "nachricht TEXT", "code TEXT (a JSON string) with the current code",
           Antwort::Objekt, "nachricht",
           "longest match over the symbol trie: linear in the line and the symbol texts"},
    Befehl{"decodiere", "decodiere DIGITS",
           "read DIGITS (a JSON string) back with the current code", Antwort::Objekt, "decodiert",
           "linear in the line and the code words"},
    Befehl{"arithmetisch", "arithmetisch TEXT",
           "code TEXT (a JSON string) arithmetically with the current list's probabilities: "
           "the shortest binary fraction in its interval, read back",
           Antwort::Objekt, "arithmetisch",
           "exact up to 2000 symbols (quadratic in that bounded count), beyond with a 120-bit "
           "window: linear in the line"},
    Befehl{"lz78", "lz78 TEXT",
           "code TEXT (a JSON string) by LZ78: its pairs (phrase, character), read back",
           Antwort::Objekt, "lz78", "one hash look-up a character: linear in the line"},
    Befehl{"lzw", "lzw TEXT", "code TEXT (a JSON string) by LZW: its codes, read back",
           Antwort::Objekt, "lzw", "one hash look-up a character: linear in the line"},
    Befehl{"kanal", "kanal [bsc P | bec E | z P | symmetrisch Q P | matrix ROWS]",
           "set the channel to a preset (P, E in 0 to 1, Q from 2 to 16) or to the matrix ROWS "
           "(a JSON string: rows separated by CR LF, entries by TAB, each row summing to 1) "
           "and print its capacity and information figures; alone: print them again",
           Antwort::Objekt, "kanal",
           "at most 16 x 16 entries: two inputs solved exactly (at most about 1100 halvings "
           "of O(K)), more by a bounded iteration; the line read once"},
    Befehl{"gedaechtnisseite", "gedaechtnisseite ordnung K | laenge N | saat S | neu | abbrechen",
           "the approximation on the page Gedächtnis: its order K (0 to 5; 1 or 2 for words), "
           "length N (1 to 10000) and seed S; neu: \"Neu ziehen\" with the next seed; "
           "abbrechen: stop the page's evaluation",
           Antwort::Nichts, "",
           "the page's figures as gedaechtnis on the text of \"Aus Text\", the draw linear in N"},
    Befehl{"kompressionsseite", "kompressionsseite [abbrechen]",
           "alone: print the page Kompression as grafik does; abbrechen: stop its "
           "computation (\"Abbrechen\"), refused here since the driver computes at once",
           Antwort::Objekt, "kompressionsseite",
           "the page's: each coder on the message and its prefixes, linear in the message"},
    Befehl{"kanalliste", "kanalliste",
           "enter the capacity-achieving input of the current channel as the current list "
           "(\"Als Liste \u00FCbernehmen\" on the page Kanal)",
           Antwort::Nichts, "", "at most 16 lines entered"},
    Befehl{"sende", "sende CODE [P] SAAT",
           "send the message of the page Nachricht through the page's channel on the page "
           "Kanal with the seed SAAT (a binary channel: BSC, BEC, Z or a 2 x 2 matrix; "
           "erasures are decoded as erasures); with P, BSC(P) becomes the channel first, as "
           "kanal bsc P does; CODE is ohne, wiederholung3, wiederholung5, wiederholung7, "
           "wiederholung9 or hamming74",
           Antwort::Nichts, "", "linear in the message's digits"},
    Befehl{"uebertrage", "uebertrage CODE P SAAT BITS",
           "send BITS (a JSON string of 0 and 1) through BSC(P) with the seed SAAT; CODE is "
           "ohne, wiederholung3, wiederholung5 or hamming74",
           Antwort::Objekt, "uebertragung",
           "linear in BITS (at most 10^7): up to 11 bytes of answer per bit (repetition 5)"},
    Befehl{"austext", "austext ACTION [ARGS]",
           "the dialog \"Aus Text\"; ACTION is probe NAME, text TEXT, datei PATH [sha256 HEX], "
           "symbol KIND, "
           "option NAME an|aus, abbrechen or uebernehmen: choose a sample (NAME a JSON string) or "
           "eigener, type TEXT, "
           "count the file PATH (a JSON string; a regular file or FIFO: read until its writer "
           "closes it, empty when no writer comes within 1 s; with sha256 HEX only while its "
           "SHA-256 is HEX), choose what a symbol "
           "is (zeichen, paare, woerter), set the switch klein, buchstaben or leerzeichen, stop "
           "a file being read, enter the table; grafik prints the dialog under \"austext\"",
           Antwort::Nichts, "",
           "counting linear in the text or file, then the distinct symbols "
           "sorted (n log n)"},
    Befehl{"gedaechtnis", "gedaechtnis NMAX OPTION TEXT",
           "the N-gram entropies H, F = H_n - H_(n-1) and H/n of TEXT for n = 0 to NMAX (0 to "
           "8); OPTION as for vontext",
           Antwort::Objekt, "gedaechtnis",
           "the line's suffixes sorted once (O(n log n): as bytes by libdivsufsort for up to "
           "256 symbols, else in linear time), then one pass over them counts the N-grams of "
           "every N up to NMAX; 10 bytes per symbol"},
    Befehl{"naeherung", "naeherung ORDNUNG LAENGE SAAT OPTION TEXT",
           "LAENGE (up to 1000000) symbols drawn from the order-ORDNUNG model of TEXT (0 to 5; "
           "1 or 2 for woerter) with the seed SAAT",
           Antwort::Objekt, "naeherung",
           "the model is the line's sorted suffixes (O(n log n), 14 bytes per symbol), each symbol "
           "drawn in a few lookups: linear in LAENGE"},
    Befehl{"kompression", "kompression TEXT",
           "the size of TEXT after zlib -9, xz -9 and zstd -19 in bits per character",
           Antwort::Objekt, "kompression",
           "the three compressors at once, each in a thread of its own: linear in the line, "
           "about 1 s per MB for the slowest (xz -9); xz needs up to 700 MB more memory "
           "(its preset), the others a few 100 MB at most"},
};

// The model every command keeps, as --help states it.
inline constexpr std::string_view kKostenmodell =
    "every command runs in time O(n log n) and memory O(n), n being the bytes of its own "
    "line plus the state it reads (the texts of the controls, the list's symbol texts, the "
    "current code) plus what it writes (its answer, the lines it enters); memory above a "
    "fixed base of 8 MiB stays within 20 bytes per byte of n (measured: at most 17). Per "
    "command:";

// The command of that name, if there is one.
constexpr std::optional<Befehl> befehlNachName(std::string_view name) {
  for (const Befehl& b : kBefehle) {
    if (b.name == name) return b;
  }
  return std::nullopt;
}

// The sections "Commands:" and "Cost:" of --help, wrapped before column `breite`.
std::string befehlsHilfe(std::size_t breite = 80);

}  // namespace el
