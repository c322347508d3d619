#include "skript/fd_puffer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace el {
namespace {

ssize_t posixLesen(int fd, void* ziel, std::size_t laenge) {
  return ::read(fd, ziel, laenge);
}

ssize_t posixSchreiben(int fd, const void* daten, std::size_t laenge) {
  return ::write(fd, daten, laenge);
}

int posixWarten(int fd, short ereignisse) {
  pollfd p{fd, ereignisse, 0};
  return ::poll(&p, 1, -1);
}

}  // namespace

const Systemaufrufe& echteSystemaufrufe() {
  static const Systemaufrufe aufrufe{posixLesen, posixSchreiben, posixWarten};
  return aufrufe;
}

FdPuffer::FdPuffer(int fd, const Systemaufrufe& aufrufe) : fd_(fd), aufrufe_(aufrufe) {
  setg(ein_.data(), ein_.data(), ein_.data());
  setp(aus_.data(), aus_.data() + aus_.size());
}

FdPuffer::~FdPuffer() {
  // What is still buffered goes out; a failure here can no longer be reported.
  try {
    sync();
  } catch (...) {
  }
}

void FdPuffer::nachFehler(int fehler, short ereignisse) {
  if (fehler == EINTR) return;
  if (fehler == EAGAIN || fehler == EWOULDBLOCK) {
    // A non-blocking descriptor with nothing to read or no room to write: wait until it
    // is ready. A hang-up or error shows as ready too; the retried call then reports it.
    for (;;) {
      if (aufrufe_.warten(fd_, ereignisse) >= 0) return;
      if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
  }
  throw std::system_error(fehler, std::generic_category());
}

FdPuffer::int_type FdPuffer::underflow() {
  for (;;) {
    const ssize_t n = aufrufe_.lesen(fd_, ein_.data(), ein_.size());
    if (n > 0) {
      setg(ein_.data(), ein_.data(), ein_.data() + n);
      return traits_type::to_int_type(ein_[0]);
    }
    if (n == 0) return traits_type::eof();
    nachFehler(errno, POLLIN);
  }
}

FdPuffer::int_type FdPuffer::overflow(int_type c) {
  schreiben(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(aus_.data(), aus_.data() + aus_.size());
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int FdPuffer::sync() {
  const char* anfang = pbase();
  const std::size_t laenge = static_cast<std::size_t>(pptr() - anfang);
  // Emptied first, so a failed write is not retried with the same bytes forever.
  setp(aus_.data(), aus_.data() + aus_.size());
  schreiben(anfang, laenge);
  return 0;
}

void FdPuffer::schreiben(const char* daten, std::size_t laenge) {
  while (laenge > 0) {
    const ssize_t n = aufrufe_.schreiben(fd_, daten, laenge);
    if (n < 0) {
      nachFehler(errno, POLLOUT);
      continue;
    }
    daten += n;
    laenge -= static_cast<std::size_t>(n);
  }
}

}  // namespace el
