#include "grafik/textdatei.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <vector>

namespace el::grafik {
namespace {

std::string grund(int fehler) {
  switch (fehler) {
    case ENOENT:
      return "es gibt sie nicht";
    case EACCES:
    case EPERM:
      return "keine Leseberechtigung";
    case EISDIR:
      return "sie ist ein Ordner";
    case EIO:
      return "Ein-/Ausgabefehler";
    default:
      return std::generic_category().message(fehler);
  }
}

std::string meldung(const std::string& name, const std::string& warum) {
  return "Die Datei \u00BB" + name + "\u00AB kann nicht gelesen werden: " + warum + ".";
}

// Closes the descriptor on every way out.
struct Deskriptor {
  int fd;
  ~Deskriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

Leseausgang textdateiLesen(const std::string& pfad, const std::string& name, Lesesteuerung& s,
                           const std::function<bool(std::string_view)>& stueck) {
  // Non-blocking: opening a FIFO without a writer returns at once, and no read waits.
  const Deskriptor d{::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (d.fd < 0) return {Leseende::Fehler, meldung(name, grund(errno))};
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) return {Leseende::Fehler, meldung(name, grund(errno))};
  if (S_ISDIR(st.st_mode)) return {Leseende::Fehler, meldung(name, grund(EISDIR))};
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
    return {Leseende::Fehler, meldung(name, "sie ist keine gewöhnliche Datei (ein Gerät?)")};
  }
  if (S_ISREG(st.st_mode)) s.groesse = static_cast<std::uint64_t>(st.st_size);
  std::vector<char> puffer(kStueckGroesse);
  // Whether a writer has had the FIFO open: until one comes, reads return 0.
  bool schreiberKam = false;
  const auto anfang = std::chrono::steady_clock::now();
  for (;;) {
    if (s.stopp) return {Leseende::Abgebrochen, {}};
    const ssize_t n = ::read(d.fd, puffer.data(), puffer.size());
    if (n > 0) {
      schreiberKam = true;
      s.gelesen += static_cast<std::uint64_t>(n);
      if (!stueck(std::string_view(puffer.data(), static_cast<std::size_t>(n)))) {
        return {Leseende::Angehalten, {}};
      }
      continue;
    }
    if (n == 0) {
      // A FIFO that no writer opened yet also reads as its end; wait for one to come
      // (poll reports nothing until then) unless data or the hang-up of a writer did.
      if (!S_ISFIFO(st.st_mode)) return {Leseende::Fertig, {}};
      // A writer that never comes leaves the FIFO empty, as if it had opened and closed.
      if (!schreiberKam && std::chrono::steady_clock::now() - anfang >=
                               std::chrono::milliseconds(kSchreiberWarteMs)) {
        return {Leseende::Fertig, {}};
      }
      pollfd p{d.fd, POLLIN, 0};
      const int r = ::poll(&p, 1, kWarteScheibeMs);
      if (r < 0 && errno != EINTR) return {Leseende::Fehler, meldung(name, grund(errno))};
      if (r > 0 && (p.revents & POLLHUP) != 0 && (p.revents & POLLIN) == 0) {
        return {Leseende::Fertig, {}};
      }
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      return {Leseende::Fehler, meldung(name, grund(errno))};
    }
    schreiberKam = true;  // an empty FIFO with a writer waits for its data
    pollfd p{d.fd, POLLIN, 0};
    if (::poll(&p, 1, kWarteScheibeMs) < 0 && errno != EINTR) {
      return {Leseende::Fehler, meldung(name, grund(errno))};
    }
  }
}

}  // namespace el::grafik
