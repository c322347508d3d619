// Work that the lab hands to a worker thread. Every slow piece of every page is such a
// job: it carries everything it needs (no reference into the session), can be stopped
// through its control block at any time, and yields a completion that applies its result
// on the owner's thread. A front-end with a display runs jobs in its one worker; the
// driver runs them at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "grafik/textdatei.h"

namespace el::grafik {

// Applies a finished job's result to its owner; call it on the owner's thread. The
// result of a job that was superseded or stopped meanwhile is dropped there.
using Abschluss = std::function<void()>;

class Auftrag {
 public:
  using Arbeit = std::function<Abschluss(Lesesteuerung&)>;
  Auftrag(std::uint64_t nummer, std::shared_ptr<Lesesteuerung> s, Arbeit a)
      : nummer_(nummer), s_(std::move(s)), arbeit_(std::move(a)) {}

  // A job whose result `fertig(nummer, result)` takes on the owner's thread.
  template <typename Rechnen, typename Fertig>
  static Auftrag mit(std::uint64_t nummer, std::shared_ptr<Lesesteuerung> s, Rechnen rechnen,
                     Fertig fertig) {
    using Ergebnis = std::invoke_result_t<Rechnen&, Lesesteuerung&>;
    return Auftrag(nummer, std::move(s),
                   [nummer, rechnen = std::move(rechnen),
                    fertig = std::move(fertig)](Lesesteuerung& st) -> Abschluss {
                     auto e = std::make_shared<Ergebnis>(rechnen(st));
                     return [nummer, e, fertig] { fertig(nummer, std::move(*e)); };
                   });
  }

  // Which job this is: a result is applied only while its job is the latest.
  std::uint64_t nummer() const { return nummer_; }
  // Runs the job in the calling thread; safe while its owner goes on in another one.
  Abschluss ausfuehren() const { return arbeit_(*s_); }
  // Tells the job to stop soon; it returns what it has, which its owner drops.
  void anhalten() const { s_->stopp = true; }

 private:
  std::uint64_t nummer_;
  std::shared_ptr<Lesesteuerung> s_;
  Arbeit arbeit_;
};

}  // namespace el::grafik
