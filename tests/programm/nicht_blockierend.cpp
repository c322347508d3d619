// Test helper: runs PROGRAM with its standard input switched to non-blocking mode, as a
// caller may hand it over (the mode belongs to the open pipe, so it survives the exec).
//   usage: nicht_blockierend PROGRAM [ARG...]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: nicht_blockierend PROGRAM [ARG...]\n", stderr);
    return 2;
  }
  const int modus = ::fcntl(STDIN_FILENO, F_GETFL);
  if (modus < 0 || ::fcntl(STDIN_FILENO, F_SETFL, modus | O_NONBLOCK) < 0) {
    std::perror("nicht_blockierend: fcntl");
    return 2;
  }
  ::execv(argv[1], argv + 1);
  std::perror("nicht_blockierend: exec");
  return 2;
}
