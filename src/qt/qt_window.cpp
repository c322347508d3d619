#include "qt/qt_window.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include "grafik/fensterplatz.h"
#include "qt/clickable_label.h"
#include "qt/focus_frame.h"
#include "qt/hilfe.h"
#include "qt/input_field.h"
#include "qt/kontrast.h"
#include "qt/qstring.h"
#include "view/fokus.h"

namespace el::qt {
namespace {

QColor qtColour(Colour c) {
  switch (c) {
    case Colour::Cyan:
      return {0, 255, 255};
    case Colour::Green:
      return {0, 255, 0};
    case Colour::Yellow:
      return {255, 255, 0};
    case Colour::LightYellow:
      return {255, 255, 128};
    case Colour::Red:
      return {255, 0, 0};
    case Colour::ScrollBarSystem:
      // Qt has no role for the colour of scroll bars; the button colour is its
      // closest relative in every style.
      return QApplication::palette().color(QPalette::Button);
    case Colour::None:
      break;
  }
  return {};
}

Qt::Alignment ausrichtung(Align a) {
  return a == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Sets the background of a widget to the control's colour, and its text to the
// palette's text colour where that is readable on it, else to black or white; so the
// fixed light colours stay readable in a dark palette. Colour::None keeps the style's own.
void faerben(QWidget* w, Colour c, QPalette::ColorRole role) {
  if (c == Colour::None) return;
  const QPalette::ColorRole textRolle =
      role == QPalette::Base ? QPalette::Text : QPalette::WindowText;
  QPalette pal = w->palette();
  const QColor hintergrund = qtColour(c);
  pal.setColor(role, hintergrund);
  pal.setColor(textRolle, lesbareTextfarbe(hintergrund, pal.color(textRolle)));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// A keyboard mnemonic for a menu caption: "&" before its first letter that no earlier
// entry of the same menu uses. Only the Qt caption carries it; the caption of the
// layout table stays as it is.
QString withMnemonic(const QString& caption, QSet<QChar>& taken) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const QChar ch = caption[i].toLower();
    if (!ch.isLetterOrNumber() || taken.contains(ch)) continue;
    taken.insert(ch);
    return caption.left(i) + u'&' + caption.mid(i);
  }
  return caption;
}

// Tab stops of the report pane, measured in its font from the widest cell of each
// column, so that no value of any report is cut at the pane's widths of 4575 and 5500
// twips (with "Liberation Sans" or a font of the same widths). The text is not touched.
//  - Column 0, the symbol, as wide as the label "Entropie = ": its two TABs put the
//    entropy under the terms it sums.
//  - Column 1, p: the Mask form with seven places.
//  - Columns 2 and 3, the term and q (mode 2): the Mask form with eight places.
// The labels of the total lines ("maximale Entropie = ", "Texttemperatur =") end before
// the stop of column 2, so their values start there, wide enough for a double in
// exponent form. Cells after the last stop follow at the width of column 2.
void berichtsSpalten(QPlainTextEdit* t) {
  const QFontMetricsF fm(t->font());
  constexpr qreal kAbstand = 2;  // besides the blank that starts every number
  const qreal spalte0 = fm.horizontalAdvance(QStringLiteral("Entropie = ")) + kAbstand;
  const qreal spalte1 = fm.horizontalAdvance(QStringLiteral(" .0000000")) + kAbstand;
  const qreal spalte2 = fm.horizontalAdvance(QStringLiteral(" .00000000")) + kAbstand;
  // A code word (mode 5) starts without the blank of a number: a blank's room more
  // before column 3 keeps it clearly apart from the term before it.
  const qreal codeAbstand = fm.horizontalAdvance(u' ');
  const qreal stop3 = spalte0 + spalte1 + spalte2 + codeAbstand;
  QTextOption o = t->document()->defaultTextOption();
  o.setTabArray({spalte0, spalte0 + spalte1, stop3, stop3 + spalte2});
  o.setTabStopDistance(spalte2);
  t->document()->setDefaultTextOption(o);
  // Two pixels of margin instead of four: room for the last column.
  t->document()->setDocumentMargin(2);
}

// Narrows the font of a single-line box just enough for its whole text to show: the
// layout's boxes are as wide as the table says, and a sum such as
// "Summe =  9.999999E-02 Fehler!" is wider than its box at the usual font. The size
// stays; only the width of the letters (the stretch) gives way, down to 75 %.
void einpassen(QLineEdit* e, const QFont& grund) {
  QStyleOptionFrame option;
  option.initFrom(e);
  option.lineWidth =
      e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
  // The box keeps two pixels each side besides its frame, the cursor and its side
  // bearings a few more.
  constexpr int kInnenrand = 4;
  const QMargins m = e->textMargins();
  const int raum = e->width() - 2 * option.lineWidth - 2 * kInnenrand - m.left() - m.right() - 1;
  QFont f = grund;
  for (int stretch = 100; stretch > 75; stretch -= 5) {
    if (QFontMetrics(f).horizontalAdvance(e->text()) <= raum) break;
    f.setStretch(stretch - 5);
  }
  if (f != e->font()) e->setFont(f);
}

bool hasSubEntries(Ctl c) {
  for (const Steuerelement& s : steuerelemente()) {
    if (s.parent == c) return true;
  }
  return false;
}

}  // namespace

int pixels(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QFont uiFont(double pt) {
  QFont f;
  f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                 QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("DejaVu Sans")});
  f.setStyleHint(QFont::SansSerif);
  f.setWeight(QFont::Normal);
  f.setPixelSize(qRound(pt * 96.0 / 72.0));
  return f;
}

QtWindow::QtWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(qs(kFensterTitel));
  setWindowIcon(QIcon(QStringLiteral(":/entropielabor.png")));

  // The client area keeps the layout's size; on a screen too small for it, it scrolls
  // inside the window instead of being cut (see groesseAnpassen).
  rollen_ = new QScrollArea(this);
  // The scroll area only carries the controls; the focus goes from one to the next.
  rollen_->setFocusPolicy(Qt::NoFocus);
  rollen_->setFrameShape(QFrame::NoFrame);
  rollen_->setWidgetResizable(false);
  rollen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* client = new QWidget(rollen_);
  client->setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
  client->setFont(uiFont(9.75));
  rollen_->setWidget(client);
  setCentralWidget(rollen_);

  for (const Steuerelement& s : steuerelemente()) {
    if (s.kind == Kind::Menu) continue;
    QWidget* w = makeControl(s, client);
    w->setObjectName(qs(s.name));
    w->setGeometry(pixels(s.left), pixels(s.top), pixels(s.width), pixels(s.height));
    // Every control's flag is set explicitly, so "is shown" holds before the window
    // first appears as well.
    w->setVisible(s.shownAtStart);
    widgets_[index(s.id)] = w;
  }
  makeMenus();
  tabFolgeSetzen();
  rahmen_ = new FocusFrame(client);

  move(pixels(kFensterLeft), pixels(kFensterTop));
  groesseAnpassen();
}

QWidget* QtWindow::clientArea() const {
  return rollen_->widget();
}

void QtWindow::groesseAnpassen() {
  // Nothing moves on resizing: where the screen has room, the window has exactly the size
  // of menu bar and client area. Where it has not, the window fills the available area
  // and the client area scrolls, every control at its place.
  const QSize ganz(clientArea()->width(), menuBar()->sizeHint().height() + clientArea()->height());
  QSize groesse = ganz;
  if (const QScreen* schirm = screen()) {
    const QSize rahmen = frameGeometry().size() - size();
    groesse = ganz.boundedTo(schirm->availableGeometry().size() - rahmen);
  }
  if (groesse == ganz) {
    setFixedSize(ganz);
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(ganz);
    resize(groesse);
  }
}

QPoint platzImBereich(const QRect& rahmen, const QRect& bereich) {
  const grafik::Rechteck r =
      grafik::inBereich({rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height()},
                        {bereich.x(), bereich.y(), bereich.width(), bereich.height()});
  return {r.x, r.y};
}

void QtWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (platziert_ || e->spontaneous()) return;
  platziert_ = true;
  const QScreen* schirm = screen();
  if (!schirm) return;
  groesseAnpassen();  // the frame is known now
  const QRect rahmen = frameGeometry();
  const QPoint ziel = platzImBereich(rahmen, schirm->availableGeometry());
  if (ziel != rahmen.topLeft()) move(pos() + (ziel - rahmen.topLeft()));
  // Some platforms tell the frame only after the first move: once more with what it is.
  const QRect neu = frameGeometry();
  if (neu.topLeft() != ziel) move(pos() + (ziel - neu.topLeft()));
}

QWidget* QtWindow::makeControl(const Steuerelement& s, QWidget* parent) {
  const Ctl c = s.id;
  switch (s.kind) {
    case Kind::TextBox: {
      if (s.multiLine) {
        // The input pane lays out long lines in pieces and scrolls sideways only when a
        // line is wider than the pane; the report pane keeps both scroll bars.
        QPlainTextEdit* t = nullptr;
        if (c == Ctl::Wertaendern) {
          auto* e = new InputField(parent);
          e->setFont(uiFont(s.fontPt));
          // A value starts under "Wahrscheinlichkeit" of the label above the pane, so the
          // echo of any value (".0001993819", "9.000002E-02") fits beside the scroll bar.
          e->setTabStopDistance(
              QFontMetricsF(e->font()).horizontalAdvance(QStringLiteral("Zeichen | ")));
          e->setzeText(qs(s.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
          t = e;
        } else {
          t = new QPlainTextEdit(parent);
          t->setFont(uiFont(s.fontPt));
          t->setPlainText(qs(s.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
          t->setLineWrapMode(QPlainTextEdit::NoWrap);
          t->setHorizontalScrollBarPolicy(s.hScroll ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
        }
        t->setReadOnly(s.readOnly);
        // Tab types a TAB in the input pane, the column separator of an entry line
        // (Ctrl+Tab leaves it); in the report it moves on.
        t->setTabChangesFocus(c != Ctl::Wertaendern);
        t->setVerticalScrollBarPolicy(s.vScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (!s.border) t->setFrameStyle(QFrame::NoFrame);
        if (c == Ctl::Anzeige) berichtsSpalten(t);
        faerben(t, s.colour, QPalette::Base);
        t->setAccessibleName(qs(s.name));
        return t;
      }
      auto* t = new QLineEdit(qs(s.text), parent);
      t->setFont(uiFont(s.fontPt));
      t->setAlignment(ausrichtung(s.align) | Qt::AlignVCenter);
      t->setReadOnly(s.readOnly);
      t->setFrame(s.border);
      t->setCursorPosition(0);
      // Nothing reads what is typed into a single-line box: a click focuses it, Tab
      // passes it by.
      t->setFocusPolicy(Qt::ClickFocus);
      connect(t, &QLineEdit::textChanged, t, [t, grund = t->font()] { einpassen(t, grund); });
      faerben(t, s.colour, QPalette::Base);
      t->setAccessibleName(qs(s.name));
      return t;
    }
    case Kind::Label: {
      QLabel* l = nullptr;
      if (s.button) {
        auto* b = new ClickableLabel(parent);
        connect(b, &ClickableLabel::clicked, this, [this, c] { forward(c, Event::Click); });
        l = b;
      } else {
        l = new QLabel(parent);
      }
      l->setTextFormat(Qt::PlainText);
      l->setText(qs(s.text));
      l->setFont(uiFont(s.fontPt));
      l->setAlignment(ausrichtung(s.align) | Qt::AlignTop);
      l->setWordWrap(true);
      l->setIndent(1);
      if (s.border) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
      }
      faerben(l, s.colour, QPalette::Window);
      l->setAccessibleName(qs(s.text));
      return l;
    }
    case Kind::ScrollBar: {
      auto* b = new QScrollBar(Qt::Vertical, parent);
      b->setRange(s.min, s.max);  // minimum at the top
      b->setValue(s.value);
      b->setSingleStep(1);
      b->setPageStep(1);
      b->setTracking(true);  // a Change for every value passed while dragging
      b->setFocusPolicy(Qt::StrongFocus);
      b->setAccessibleName(qs(s.name));
      // Connected after the initial value, so building the window raises no Change.
      // Qt emits valueChanged synchronously and only for a different value, which is
      // the contract of a Change.
      connect(b, &QScrollBar::valueChanged, this, [this, c] { forward(c, Event::Change); });
      return b;
    }
    case Kind::Menu:
      break;
  }
  return nullptr;
}

void QtWindow::makeMenus() {
  QMenuBar* bar = menuBar();
  QSet<QChar> barMnemonics;
  for (const Steuerelement& s : steuerelemente()) {
    if (s.kind != Kind::Menu || s.parent) continue;
    const Ctl c = s.id;
    QAction* a = nullptr;
    if (hasSubEntries(c)) {
      // A menu that only opens its sub-entries.
      QMenu* m = bar->addMenu(withMnemonic(qs(s.text), barMnemonics));
      m->setObjectName(qs(s.name));
      QSet<QChar> menuMnemonics;
      for (const Steuerelement& u : steuerelemente()) {
        if (u.parent != c) continue;
        const Ctl uc = u.id;
        QAction* ua = m->addAction(withMnemonic(qs(u.text), menuMnemonics));
        ua->setObjectName(qs(u.name));
        ua->setVisible(u.shownAtStart);
        connect(ua, &QAction::triggered, this, [this, uc] { forward(uc, Event::Click); });
        actions_[index(uc)] = ua;
      }
      a = m->menuAction();
    } else {
      // A command right in the menu bar.
      a = bar->addAction(withMnemonic(qs(s.text), barMnemonics));
      connect(a, &QAction::triggered, this, [this, c] { forward(c, Event::Click); });
      // The picture window is a matter of the view alone: the logic sees only the Click.
      if (c == Ctl::Grafik) connect(a, &QAction::triggered, this, &QtWindow::grafikAngefordert);
    }
    a->setObjectName(qs(s.name));
    a->setVisible(s.shownAtStart);
    actions_[index(c)] = a;
  }
  // Help is the window's own, after the menus of the table; the logic never sees it.
  hilfeMenuEinrichten(*this, barMnemonics);
}

void QtWindow::tabFolgeSetzen() {
  const auto folge = tabFolge();
  for (std::size_t i = 1; i < folge.size(); ++i) {
    setTabOrder(widgets_[index(folge[i - 1])], widgets_[index(folge[i])]);
  }
}

bool QtWindow::gezeigt(Ctl c) const {
  if (const QAction* a = actions_[index(c)]) return a->isVisible();
  return !widgets_[index(c)]->isHidden();
}

Sichtbarkeit QtWindow::sichtbarkeit() const {
  Sichtbarkeit s;
  for (const Steuerelement& e : steuerelemente()) s[index(e.id)] = gezeigt(e.id);
  return s;
}

std::optional<Ctl> QtWindow::fokus() const {
  QWidget* w = focusWidget();
  while (w && w->parentWidget() != clientArea()) w = w->parentWidget();
  for (const Steuerelement& e : steuerelemente()) {
    if (w && widgets_[index(e.id)] == w) return e.id;
  }
  return std::nullopt;
}

void QtWindow::fokusSetzen(Ctl c) {
  QWidget* w = widgets_[index(c)];
  if (!w || w->isHidden()) return;
  w->setFocus(Qt::OtherFocusReason);
  rollen_->ensureWidgetVisible(w, 0, 0);
  if (c == Ctl::Wertaendern) {
    // Ready to type on: the cursor at the end of what the input way wrote.
    auto* e = static_cast<QPlainTextEdit*>(w);
    e->moveCursor(QTextCursor::End);
    e->ensureCursorVisible();
  }
}

void QtWindow::forward(Ctl c, Event e) {
  if (!sink_) return;
  // A handler may raise further events (setting a scroll bar raises its Change); the
  // focus is decided once, when the outermost one has run.
  if (ereignisTiefe_ > 0) {
    sink_->event(c, e);
    return;
  }
  const Sichtbarkeit vorher = sichtbarkeit();
  const std::optional<Ctl> fokusVorher = fokus();
  ++ereignisTiefe_;
  sink_->event(c, e);
  --ereignisTiefe_;
  if (auto ziel = fokusNachEreignis(c, vorher, sichtbarkeit(), fokusVorher)) fokusSetzen(*ziel);
}

}  // namespace el::qt
