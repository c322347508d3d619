// Reading a text file in pieces for "Aus Text …", in whatever thread runs it, so that a
// user can stop it at any time: regular files and FIFOs only (devices such as /dev/zero,
// directories and sockets are refused before anything is read), and no read that can wait
// without end: the descriptor is non-blocking and waits are polled in short slices that
// look at the stop flag, so a FIFO whose writer stays silent is left within one slice.
// A FIFO that no writer opens within kSchreiberWarteMs reads as empty (read to its end):
// a script or a user who named the wrong FIFO gets an answer instead of a wait.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace el::grafik {

// Shared between the reader and whoever watches or stops it (any thread).
struct Lesesteuerung {
  std::atomic<bool> stopp{false};
  std::atomic<std::uint64_t> gelesen{0};  // bytes read so far
  std::atomic<std::uint64_t> groesse{0};  // size of a regular file, 0 when unknown
};

enum class Leseende {
  Fertig,       // read to its end (for a FIFO: its writer closed it)
  Abgebrochen,  // stopped by the flag
  Angehalten,   // the piece handler asked to stop
  Fehler,       // refused or failed; the message says why
};

struct Leseausgang {
  Leseende ende = Leseende::Fertig;
  std::string fehler;  // German, for the user, naming the file
};

// How long one wait lasts before the stop flag is looked at again.
inline constexpr int kWarteScheibeMs = 50;
inline constexpr std::size_t kStueckGroesse = 1 << 20;
// How long a FIFO waits for its first writer.
inline constexpr int kSchreiberWarteMs = 1000;

// Reads the file at pfad piece by piece; stueck gets each piece and returns whether to go
// on. name is the file's name as the messages show it.
Leseausgang textdateiLesen(const std::string& pfad, const std::string& name, Lesesteuerung& s,
                           const std::function<bool(std::string_view)>& stueck);

}  // namespace el::grafik
