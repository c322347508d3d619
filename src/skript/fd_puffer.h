// A stream buffer over a POSIX file descriptor, for the session driver's input and
// output. Unlike the standard file buffers it never mistakes an error for the end of
// the input: a failed read() or write() throws std::system_error with its errno, so the
// caller can report it. Reads return what is available (no waiting for a full buffer);
// writes go out on every flush. A descriptor in non-blocking mode works as a blocking
// one: on EAGAIN the buffer waits in poll() until the descriptor is ready, and EINTR is
// retried, so neither is ever reported. It neither opens nor closes the descriptor.
// Cost: two fixed buffers of 64 KiB; each byte is copied once.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <streambuf>

namespace el {

// The system calls the buffer makes, replaceable so that tests and fuzzing can inject
// EINTR, EAGAIN and short transfers. Each returns what the POSIX call returns and sets
// errno as it does. `warten` blocks until fd is ready for `ereignisse` (POLLIN/POLLOUT).
struct Systemaufrufe {
  ssize_t (*lesen)(int fd, void* ziel, std::size_t laenge);
  ssize_t (*schreiben)(int fd, const void* daten, std::size_t laenge);
  int (*warten)(int fd, short ereignisse);
};

// read(), write() and poll() without a timeout.
const Systemaufrufe& echteSystemaufrufe();

class FdPuffer : public std::streambuf {
 public:
  explicit FdPuffer(int fd, const Systemaufrufe& aufrufe = echteSystemaufrufe());
  ~FdPuffer() override;
  FdPuffer(const FdPuffer&) = delete;
  FdPuffer& operator=(const FdPuffer&) = delete;

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void schreiben(const char* daten, std::size_t laenge);  // all of it, or throws
  // After a call failed with errno `fehler`: returns when the call is to be retried
  // (EINTR, or EAGAIN once the descriptor is ready), else throws.
  void nachFehler(int fehler, short ereignisse);

  int fd_;
  const Systemaufrufe& aufrufe_;
  std::array<char, 65536> ein_{};
  std::array<char, 65536> aus_{};
};

}  // namespace el
