// Work that the picture window hands to a worker thread: a job carries everything it
// needs (no reference into the session), can be stopped through its control block at any
// time, and yields a result that its owner applies on its own thread. A front-end with a
// display runs jobs in a thread; the driver runs them at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "grafik/textdatei.h"

namespace el::grafik {

template <typename Ergebnis>
class Auftrag {
 public:
  using Arbeit = std::function<Ergebnis(Lesesteuerung&)>;
  Auftrag(std::uint64_t nummer, std::shared_ptr<Lesesteuerung> s, Arbeit a)
      : nummer_(nummer), s_(std::move(s)), arbeit_(std::move(a)) {}

  // Which job this is: a result is applied only while its job is the latest.
  std::uint64_t nummer() const { return nummer_; }
  // Runs the job in the calling thread; safe while its owner goes on in another one.
  Ergebnis ausfuehren() const { return arbeit_(*s_); }

 private:
  std::uint64_t nummer_;
  std::shared_ptr<Lesesteuerung> s_;
  Arbeit arbeit_;
};

}  // namespace el::grafik
