// The view operations: the only way the handlers touch the window.
// The Qt window and the headless view implement them over the same control table.
// A view does no logic of its own beyond raising the Change of a scroll bar.
#pragma once

#include <string>

#include "view/steuerelemente.h"

namespace el {

enum class Event : std::uint8_t { Click, Change };

// Receives the events that a view raises: the Change of a scroll bar whose value was
// set to a different value (by the user or by code), and the user's clicks.
class EventSink {
 public:
  virtual void event(Ctl c, Event e) = 0;

 protected:
  ~EventSink() = default;
};

class View {
 public:
  virtual ~View() = default;

  // Show and hide: text boxes, labels, scroll bars; show for top-level menu entries.
  virtual void show(Ctl c) = 0;
  virtual void hide(Ctl c) = 0;
  // The control's own visibility flag, not whether the window is on screen.
  virtual bool isShown(Ctl c) const = 0;
  // Text boxes. Line ends are CR LF on this side of the interface.
  virtual void setText(Ctl c, const std::string& text) = 0;
  virtual std::string text(Ctl c) const = 0;
  // Scroll bars. setValue raises the Change synchronously, before it returns, exactly
  // when the value differs from the current one; the value must lie within the range.
  virtual int value(Ctl c) const = 0;
  virtual void setValue(Ctl c, int v) = 0;
  // Anzeige and Label5: width in twips.
  virtual void setWidth(Ctl c, int twips) = 0;
  // Labels.
  virtual void setCaption(Ctl c, const std::string& caption) = 0;
};

}  // namespace el
