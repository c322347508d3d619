// entropielabor-skript: runs a session of window commands without a display.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "skript/fd_puffer.h"
#include "skript/skript.h"
#include "version.h"

namespace {

const std::string kHilfe =
    "Usage: entropielabor-skript [OPTION] [FILE]\n"
    "Runs a session of Entropielabor's window commands without a display: reads FILE\n"
    "(or standard input when FILE is missing or -), one command a line, and answers on\n"
    "standard output, one JSON object a line.\n"
    "\n"
    "Commands:\n"
    "  click NAME          click the control or menu entry NAME\n"
    "  scroll NAME VALUE   move the scroll bar NAME to the whole number VALUE\n"
    "  type NAME TEXT      replace the text of the text box NAME by TEXT, a JSON string\n"
    "  get NAME            print the state of NAME\n"
    "  state               print the state of every control and menu entry\n"
    "  grafik              print everything the window Grafik shows: the page in\n"
    "                      front, the picture, and every page's model\n"
    "  seite NAME          bring the page NAME of the window Grafik to the front:\n"
    "                      Verteilung, Codebaum, Erweiterung, Nachricht or Gedächtnis\n"
    "  schritt WHICH       replay the current code: vor, zurueck, alle, or a step\n"
    "                      number (0 is the start)\n"
    "  nachricht TEXT      type TEXT (a JSON string) as the message on the page\n"
    "                      Nachricht and print it coded with the current code\n"
    "  decodiere DIGITS    read DIGITS (a JSON string) back with the current code,\n"
    "                      as \"Decodieren\" on the page Nachricht, and print the result\n"
    "  leseschritt N       choose read step N (1 up; 0 none): its path is drawn in\n"
    "                      the code tree\n"
    "  kwahl K             choose the k of \"Erweiterung k\" without entering it\n"
    "  erweiterung K       choose K and enter the K-th extension of the current list\n"
    "  gedaechtnisseite ordnung K | laenge N | saat S\n"
    "                      the approximation on the page Gedächtnis: its order K (0 to\n"
    "                      5; 1 or 2 for words), length N (1 to 10000) and seed S\n"
    "  gedaechtnisseite neu\n"
    "                      \"Neu ziehen\": the approximation with the next seed\n"
    "  gedaechtnisseite abbrechen\n"
    "                      stop the page's evaluation (the driver runs it at once, so\n"
    "                      there is none to stop)\n"
    "  vontext OPTION TEXT enter the distribution of TEXT (a JSON string); OPTION is\n"
    "                      zeichen, zeichen-klein, buchstaben, paare or woerter, each\n"
    "                      optionally with +codepunkte (code points, not what a reader\n"
    "                      sees as one character), +klein, +buchstaben, +leerzeichen\n"
    "  bild                print which page's picture \"Bild kopieren\" takes\n"
    "  austext probe NAME  \"Aus Text\": choose the sample NAME (a JSON string, as the\n"
    "                      dialog lists it), or the word eigener for the typed text\n"
    "  austext text TEXT   type TEXT (a JSON string) into the dialog's text pane\n"
    "  austext datei PATH  count the file PATH (a JSON string; a regular file or FIFO)\n"
    "  austext symbol KIND what a symbol is: zeichen, paare or woerter\n"
    "  austext option NAME an|aus\n"
    "                      the switch klein, buchstaben or leerzeichen\n"
    "  austext abbrechen   stop a file being read (the driver reads it to its end at once)\n"
    "  austext uebernehmen enter the dialog's table (while the menu Grafik is shown);\n"
    "                      grafik prints the dialog under \"austext\"\n"
    "  kanal bsc P | kanal bec E | kanal z P | kanal symmetrisch Q P\n"
    "                      set the channel to a preset (P, E in 0 to 1, Q from 2 to 16)\n"
    "                      and print its capacity and information figures\n"
    "  kanal matrix ROWS   set the channel to the matrix ROWS (a JSON string: rows\n"
    "                      separated by CR LF, entries by TAB, each row summing to 1)\n"
    "  kanal               print the figures of the current channel again\n"
    "  uebertrage CODE P SAAT BITS\n"
    "                      send BITS (a JSON string of 0 and 1) through BSC(P) with\n"
    "                      the seed SAAT; CODE is ohne, wiederholung3, wiederholung5\n"
    "                      or hamming74\n"
    "  gedaechtnis NMAX OPTION TEXT\n"
    "                      the N-gram entropies H, F = H_n - H_(n-1) and H/n of TEXT for\n"
    "                      n = 0 to NMAX (0 to 8); OPTION as for vontext\n"
    "  naeherung ORDNUNG LAENGE SAAT OPTION TEXT\n"
    "                      LAENGE (up to 1000000) symbols drawn from the order-ORDNUNG\n"
    "                      model of TEXT (0 to 5; 1 or 2 for woerter) with the seed SAAT\n"
    "  kompression TEXT    the size of TEXT after zlib -9, xz -9 and zstd -19 in bits per\n"
    "                      character\n"
    "The commands of the window Grafik act only while the menu Grafik is shown, as\n"
    "the window opens only then; replay and the page Nachricht need a current code.\n"
    "Empty lines and lines starting with # are skipped. A refused command prints\n"
    "{\"error\": MESSAGE, \"line\": N} and the session goes on; so does a line longer\n"
    "than " +
    std::to_string(el::kZeilenGrenze) +
    " bytes, which is refused without being kept.\n"
    "\n"
    "Options:\n"
    "  -h, --help          print this help and exit\n"
    "  -v, --version       print the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  every command ran\n"
    "  1  some command was refused\n"
    "  2  usage error, or FILE cannot be read (missing, unreadable, a directory, or\n"
    "     other than a regular file, pipe, socket, terminal or /dev/null)\n"
    "  3  reading the session or writing an answer failed part-way (a message on\n"
    "     standard error names the line)\n";

int aufruffehler(const std::string& meldung) {
  std::cerr << "entropielabor-skript: " << meldung << " (see --help)\n";
  return el::kStatusAufruf;
}

// Prints the text of --help or --version; a failed write is an error, not silence.
int ausgeben(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    std::cerr << "entropielabor-skript: cannot write: " << std::strerror(errno) << "\n";
    return el::kStatusEinAusgabe;
  }
  return el::kStatusAlleLiefen;
}

// A session comes from a regular file, a pipe, a socket, a terminal or the null device.
// Anything else (a directory, /dev/zero, a disk) is no session.
bool lesbareArt(int fd) {
  struct stat s {};
  if (::fstat(fd, &s) != 0) return false;
  if (S_ISREG(s.st_mode) || S_ISFIFO(s.st_mode) || S_ISSOCK(s.st_mode)) return true;
  if (S_ISCHR(s.st_mode)) {
    if (::isatty(fd)) return true;
    struct stat null {};
    return ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) && null.st_rdev == s.st_rdev;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const char* datei = nullptr;
  bool optionenEnde = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (!optionenEnde && (a == "-h" || a == "--help")) return ausgeben(kHilfe);
    if (!optionenEnde && (a == "-v" || a == "--version")) {
      return ausgeben(std::string("entropielabor-skript ") + el::kVersion + "\n");
    }
    if (!optionenEnde && a == "--") {
      optionenEnde = true;
    } else if (!optionenEnde && a.size() > 1 && a.front() == '-') {
      return aufruffehler("unknown option '" + std::string(a) + "'");
    } else if (datei != nullptr) {
      return aufruffehler("more than one FILE");
    } else {
      datei = argv[i];
    }
  }

  int fd = STDIN_FILENO;
  std::string name = "standard input";
  if (datei != nullptr && std::string_view(datei) != "-") {
    name = datei;
    fd = ::open(datei, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      std::cerr << "entropielabor-skript: cannot read " << name << ": " << std::strerror(errno)
                << "\n";
      return el::kStatusAufruf;
    }
  }
  if (!lesbareArt(fd)) {
    std::cerr << "entropielabor-skript: cannot read " << name
              << ": not a regular file, pipe, socket or terminal\n";
    return el::kStatusAufruf;
  }

  // A closed pipe on the output is a write error to report, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  el::FdPuffer einPuffer(fd);
  el::FdPuffer ausPuffer(STDOUT_FILENO);
  std::istream ein(&einPuffer);
  std::ostream aus(&ausPuffer);
  return el::skriptAusfuehren(ein, aus, std::cerr);
}
