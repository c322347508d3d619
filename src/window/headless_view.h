// A model of the window's controls without a toolkit: it keeps each control's
// visibility, text or caption, value and width, starting from the layout table.
// It powers entropielabor-skript and the tests of the window logic.
#pragma once

#include <array>
#include <string>

#include "view/view.h"

namespace el {

class HeadlessView final : public View {
 public:
  HeadlessView();

  // Where Change events go; setValue raises them only when a sink is set.
  void setEventSink(EventSink* sink) { sink_ = sink; }

  void show(Ctl c) override { shown_[index(c)] = true; }
  void hide(Ctl c) override { shown_[index(c)] = false; }
  bool isShown(Ctl c) const override { return shown_[index(c)]; }
  void setText(Ctl c, const std::string& text) override { text_[index(c)] = text; }
  std::string text(Ctl c) const override { return text_[index(c)]; }
  int value(Ctl c) const override { return value_[index(c)]; }
  void setValue(Ctl c, int v) override;
  void setWidth(Ctl c, int twips) override { width_[index(c)] = twips; }
  void setCaption(Ctl c, const std::string& caption) override { text_[index(c)] = caption; }

  // Read-outs for the driver: a label's caption and any control's width.
  const std::string& caption(Ctl c) const { return text_[index(c)]; }
  int width(Ctl c) const { return width_[index(c)]; }

 private:
  EventSink* sink_ = nullptr;
  std::array<bool, kAnzahlCtl> shown_{};
  std::array<std::string, kAnzahlCtl> text_{};  // text of a text box, caption of the rest
  std::array<int, kAnzahlCtl> value_{};
  std::array<int, kAnzahlCtl> width_{};
};

}  // namespace el
