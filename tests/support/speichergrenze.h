// Test support: running out of memory on purpose. In a child process of a death test
// (EXPECT_EXIT), the address space is capped at what the process maps now plus `mehr`
// bytes, so any larger allocation after it fails as it would on a full machine. Blocks of
// 128 KB and more are always mapped anew (not taken from memory that earlier tests freed
// and the allocator kept), so what fails does not depend on the tests run before.
#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace el::test {

// False when the cap cannot be set.
inline bool speicherBegrenzen(std::size_t mehr) {
  ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  ::malloc_trim(0);
  std::size_t seiten = 0;
  std::ifstream("/proc/self/statm") >> seiten;  // the first field: all pages mapped
  if (seiten == 0) return false;
  const auto jetzt = seiten * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const rlimit grenze{jetzt + mehr, jetzt + mehr};
  return ::setrlimit(RLIMIT_AS, &grenze) == 0;
}

}  // namespace el::test
