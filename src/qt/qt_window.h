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
class QScrollArea;

namespace el::qt {

class FocusFrame;

// Logical pixels for a length in twips (the layout assumes 96 dpi: 15 twips a pixel).
int pixels(int twips);

// The font of a control: "MS Sans Serif" at pt points, or a similar sans-serif font
// where that family is missing. Sized in pixels, so text keeps its proportions to the
// twip-based layout at any logical dpi.
QFont schrift(double pt);

// Where a window whose frame is `rahmen` goes on a screen with the available area
// `bereich`: where it is when it fits, else moved (only as far as needed) so that all of
// it is inside; a window larger than the area goes to the area's upper left corner.
// Returns the frame's new upper left corner.
QPoint platzImBereich(const QRect& rahmen, const QRect& bereich);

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
  // The fixed-size client area below the menu bar (inside a scroll area that shows
  // scroll bars only where the screen is smaller than the layout).
  QWidget* clientArea() const;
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

 protected:
  // On the first showing: moved into the screen's available area where it does not fit.
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* makeControl(const Steuerelement& s, QWidget* parent);
  void makeMenus();
  void forward(Ctl c, Event e);
  void tabFolgeSetzen();
  bool gezeigt(Ctl c) const;
  void fokusSetzen(Ctl c);
  // The window's size: menu bar and client area, or the screen's available area where
  // that is smaller.
  void groesseAnpassen();

  EventSink* sink_ = nullptr;
  int ereignisTiefe_ = 0;
  bool platziert_ = false;
  FocusFrame* rahmen_ = nullptr;
  QScrollArea* rollen_ = nullptr;
  std::array<QWidget*, kAnzahlCtl> widgets_{};
  std::array<QAction*, kAnzahlCtl> actions_{};
};

}  // namespace el::qt
