// The main window: menu bar and a fixed-size client area with every control of the
// layout table at its place, and the forwarding of clicks and scroll-bar changes to an
// event sink. It holds no logic; what an event does is decided behind the sink. After
// each event it moves the keyboard focus as the focus rules say, and it marks the
// focused control.
#pragma once

#include <QMainWindow>
#include <array>
#include <optional>

#include "view/fokus.h"
#include "view/view.h"

class QAction;

namespace el::qt {

class FocusFrame;

// Logical pixels for a length in twips (the layout assumes 96 dpi: 15 twips a pixel).
int pixels(int twips);

// The font of a control: "MS Sans Serif" at pt points, or a similar sans-serif font
// where that family is missing. Sized in pixels, so text keeps its proportions to the
// twip-based layout at any logical dpi.
QFont schrift(double pt);

class QtWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit QtWindow(QWidget* parent = nullptr);

  // Where clicks and Changes go; nothing is forwarded while no sink is set.
  void setEventSink(EventSink* sink) { sink_ = sink; }
  // An event of the user that comes from another window (entries of the picture window):
  // it takes the same way as a click here, focus rules included.
  void nutzerEreignis(Ctl c, Event e) { forward(c, e); }

  // The widget of a control, or nullptr for a menu entry.
  QWidget* widget(Ctl c) const { return widgets_[index(c)]; }
  // The action of a menu entry (for a top-level menu, its entry in the menu bar), or
  // nullptr for a control.
  QAction* action(Ctl c) const { return actions_[index(c)]; }
  // The fixed-size client area below the menu bar.
  QWidget* clientArea() const { return centralWidget(); }
  // The mark drawn over the control that has the keyboard focus.
  FocusFrame* fokusRahmen() const { return rahmen_; }

  // Which controls and menu entries are shown, and which control has the focus.
  Sichtbarkeit sichtbarkeit() const;
  std::optional<Ctl> fokus() const;

 signals:
  // The user chose the menu entry "Grafik" (besides its Click going to the sink).
  void grafikAngefordert();
  // A report was written into Anzeige; emitted by the view after the text is set.
  void berichtGeschrieben();

 private:
  QWidget* makeControl(const Steuerelement& s, QWidget* parent);
  void makeMenus();
  void forward(Ctl c, Event e);
  void tabFolgeSetzen();
  bool gezeigt(Ctl c) const;
  void fokusSetzen(Ctl c);

  EventSink* sink_ = nullptr;
  int ereignisTiefe_ = 0;
  FocusFrame* rahmen_ = nullptr;
  std::array<QWidget*, kAnzahlCtl> widgets_{};
  std::array<QAction*, kAnzahlCtl> actions_{};
};

}  // namespace el::qt
