// The driver's commands one line at a time, on a session of their own (as the driver
// runs them) or on the logic of a window (the replay of a lesson in the window). Both
// take exactly the driver's way, so a lesson leaves the window where the driver leaves
// its headless session. Answers (get, state, grafik, ...) are dropped here; a refused
// line answers its reason.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "view/view.h"
#include "window/hauptfenster.h"
#include "window/headless_view.h"

namespace el::grafik {
class GrafikSitzung;
}

namespace el {

class Sitzungslauf;

class Befehlslauf {
 public:
  // A headless session of its own, with the lab's jobs run at once.
  Befehlslauf();
  // The logic of a window; all three must outlive this object.
  Befehlslauf(View& view, Hauptfenster& fenster, grafik::GrafikSitzung& labor);
  ~Befehlslauf();
  Befehlslauf(const Befehlslauf&) = delete;
  Befehlslauf& operator=(const Befehlslauf&) = delete;

  // Runs one line (numbered for the messages, 1 up); the reason when it was refused. An
  // empty line and a comment run nothing.
  std::optional<std::string> zeile(std::string_view z, std::uint64_t nummer);

  // The own session's parts; nullptr on a window.
  HeadlessView* view();
  Hauptfenster* fenster();
  grafik::GrafikSitzung* labor();

 private:
  std::unique_ptr<Sitzungslauf> lauf_;
};

}  // namespace el
