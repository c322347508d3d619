#include "window/headless_view.h"

namespace el {

HeadlessView::HeadlessView() {
  for (const Steuerelement& s : steuerelemente()) {
    const int i = index(s.id);
    shown_[i] = s.shownAtStart;
    text_[i] = std::string(s.text);
    value_[i] = s.value;
    width_[i] = s.width;
  }
}

void HeadlessView::setValue(Ctl c, int v) {
  // As in the window: the Change runs synchronously, and only for a different value.
  if (value_[index(c)] == v) return;
  value_[index(c)] = v;
  if (sink_) sink_->event(c, Event::Change);
}

}  // namespace el
