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

#include "skript/befehle.h"
#include "skript/fd_puffer.h"
#include "skript/skript.h"
#include "version.h"

namespace {

// The line limit shown here is read from el::kZeilenGrenze when the program starts, so the help
// follows that constant instead of repeating its number.
const std::string kHilfe =
    "Usage: entropielabor-skript [OPTION] [FILE]\n"
    "Runs a session of Entropielabor's window commands without a display: reads FILE\n"
    "(or standard input when FILE is missing or -), one command a line, and answers on\n"
    "standard output, one JSON object a line.\n"
    "\n" +
    el::befehlsHilfe() +
    "\n"
    "The commands of the window Grafik act only while the menu Grafik is shown, as\n"
    "the window opens only then; replay and the page Nachricht need a current code.\n"
    "The channel (kanal) and sende are choices of the lab alone and act at any time;\n"
    "kanalliste enters a list and so needs the menu Grafik.\n"
    "Empty lines and lines starting with # are skipped. A refused command prints\n"
    "{\"error\": MESSAGE, \"line\": N} and the session goes on; so does a line longer\n"
    "than " +
    std::to_string(el::kZeilenGrenze) +
    " bytes, which is refused without being kept, and a command that runs out of\n"
    "memory, which is refused with \"zu wenig Speicher für\" and the command's name.\n"
    "\n"
    "Options:\n"
    "  -h, --help          print this help and exit\n"
    "  -v, --version       print the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  every command ran\n"
    "  1  some command was refused\n"
    "  2  usage error, or FILE cannot be read (missing, unreadable, a directory, or\n"
    "     other than a regular file, pipe, socket, terminal or /dev/null; standard\n"
    "     input not open for reading)\n"
    "  3  reading the session or writing an answer failed part-way (a message on\n"
    "     standard error names the line)\n";

// Every usage error gets the same prefix and hint on standard error and ends the program with
// kStatusAufruf, the status 2 the help promises.
int aufruffehler(const std::string& meldung) {
  std::cerr << "entropielabor-skript: " << meldung << " (see --help)\n";
  return el::kStatusAufruf;
}

// Prints the text of --help or --version; a failed write is an error, not silence.
int ausgeben(const std::string& text) {
  // Both steps count: fputs can succeed into the buffer while the error, for example a full disk
  // or closed pipe, only shows at fflush.
  if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    std::cerr << "entropielabor-skript: cannot write: " << std::strerror(errno) << "\n";
    return el::kStatusEinAusgabe;
  }
  return el::kStatusAlleLiefen;
}

// A session comes from a regular file, a pipe, a socket, a terminal or the null device.
// Anything else (a directory, /dev/zero, a disk) is no session.
bool lesbareArt(int fd) {
  // Zeroed so no field is read uninitialised when fstat fails; that failure refuses the
  // descriptor.
  struct stat s {};
  if (::fstat(fd, &s) != 0) return false;
  if (S_ISREG(s.st_mode) || S_ISFIFO(s.st_mode) || S_ISSOCK(s.st_mode)) return true;
  // Among character devices only a terminal or the very device /dev/null is, compared by st_rdev,
  // is accepted, so /dev/zero is refused; if /dev/null itself cannot be stat'ed, every
  // non-terminal device is refused.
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
  // Arguments are handled left to right and -h or -v returns at once: "x -h" prints the help, but
  // "a b -h" fails with "more than one FILE" before reaching -h.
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
    // O_CLOEXEC keeps the session file from leaking into any process the session might start.
    fd = ::open(datei, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      std::cerr << "entropielabor-skript: cannot read " << name << ": " << std::strerror(errno)
                << "\n";
      return el::kStatusAufruf;
    }
  }
  // Standard input may be open for writing only: nothing can ever be read from it.
  const int modus = ::fcntl(fd, F_GETFL);
  // This fails, for example, when standard input is closed, so a missing descriptor is a usage
  // error, not a read failure later.
  if (modus < 0) {
    std::cerr << "entropielabor-skript: cannot read " << name << ": " << std::strerror(errno)
              << "\n";
    return el::kStatusAufruf;
  }
  // Only the access bits are compared: O_RDWR passes, O_WRONLY is refused.
  if ((modus & O_ACCMODE) == O_WRONLY) {
    std::cerr << "entropielabor-skript: cannot read " << name << ": not open for reading\n";
    return el::kStatusAufruf;
  }
  // Checked after open because a directory opens with O_RDONLY and only fails when read.
  if (!lesbareArt(fd)) {
    std::cerr << "entropielabor-skript: cannot read " << name
              << ": not a regular file, pipe, socket or terminal\n";
    return el::kStatusAufruf;
  }

  // A closed pipe on the output is a write error to report, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  // The session loop reads and writes through these buffers on the raw descriptors, and its result
  // becomes the exit status: 0, 1 or 3.
  el::FdPuffer einPuffer(fd);
  el::FdPuffer ausPuffer(STDOUT_FILENO);
  std::istream ein(&einPuffer);
  std::ostream aus(&ausPuffer);
  return el::skriptAusfuehren(ein, aus, std::cerr);
}
