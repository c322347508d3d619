// The window as it first appears: every control where the layout table puts it, with
// its text, look and visibility, and the menu bar.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "qt/clickable_label.h"

namespace el::test {
namespace {

QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString ohneKuerzel(QString s) {
  return s.remove(u'&');
}

class StartzustandTest : public QObject {
  Q_OBJECT

 private slots:
  void fenster() {
    QtFenster f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(f.window.clientArea()->size(), QSize(740, 507));  // 11100 x 7605 twips
    QCOMPARE(f.window.pos(), QPoint(183, 224));                // 2745, 3360 twips
    QVERIFY(f.zeigen());
    // The client area sits right below the menu bar and keeps its size.
    QCOMPARE(f.window.clientArea()->size(), QSize(740, 507));
    QCOMPARE(f.window.clientArea()->mapTo(&f.window, QPoint()),
             QPoint(0, f.window.menuBar()->height()));
    // With room on the screen, no scroll bars: the window is menu bar and client area.
    QCOMPARE(f.window.size(), QSize(740, 507 + f.window.menuBar()->height()));
    f.window.resize(1200, 900);
    QCoreApplication::processEvents();
    QCOMPARE(f.window.clientArea()->size(), QSize(740, 507));
  }

  // Every control from its row of the table; shown-ness before and after the window
  // appears, and while it is minimised, is the control's own flag.
  void steuerelemente() {
    QtFenster f;
    for (int phase = 0; phase < 3; ++phase) {
      if (phase == 1) QVERIFY(f.zeigen());
      if (phase == 2) f.window.showMinimized();
      for (const Steuerelement& s : el::steuerelemente()) {
        QVERIFY2(f.view.isShown(s.id) == s.shownAtStart, s.name.data());
      }
    }
    for (const Steuerelement& s : el::steuerelemente()) {
      if (s.kind == Kind::Menu) continue;
      const QByteArray name(s.name.data(), static_cast<qsizetype>(s.name.size()));
      QWidget* w = f.window.widget(s.id);
      QVERIFY2(w, name);
      QCOMPARE(w->geometry(), QRect(s.left / 15, s.top / 15, s.width / 15, s.height / 15));
      QCOMPARE(f.view.width(s.id), s.width);
      QCOMPARE(w->font().pixelSize(), s.fontPt == 12 ? 16 : 13);
      switch (s.kind) {
        case Kind::TextBox:
          QCOMPARE(f.view.text(s.id), std::string(s.text));
          if (s.multiLine) {
            auto* t = qobject_cast<QPlainTextEdit*>(w);
            QVERIFY2(t, name);
            QCOMPARE(t->isReadOnly(), s.readOnly);
            // Tab types the TAB of an entry line only in the input pane.
            QCOMPARE(t->tabChangesFocus(), s.id != Ctl::Wertaendern);
            // Lines are never wrapped (a very long line would stall the layout); a
            // horizontal scroll bar always where the table asks for one, else as needed.
            QCOMPARE(t->lineWrapMode(), QPlainTextEdit::NoWrap);
            QCOMPARE(t->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, s.vScroll);
            QCOMPARE(t->horizontalScrollBarPolicy(),
                     s.hScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
          } else {
            auto* t = qobject_cast<QLineEdit*>(w);
            QVERIFY2(t, name);
            QCOMPARE(t->isReadOnly(), s.readOnly);
            QCOMPARE(t->hasFrame(), s.border);
            QCOMPARE(bool(t->alignment() & Qt::AlignHCenter), s.align == Align::Centre);
          }
          break;
        case Kind::Label: {
          auto* l = qobject_cast<QLabel*>(w);
          QVERIFY2(l, name);
          QCOMPARE(l->text(), qs(s.text));
          QCOMPARE(f.view.caption(s.id), std::string(s.text));
          QCOMPARE(l->frameShape(), QFrame::Box);
          QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), s.align == Align::Centre);
          QVERIFY(l->autoFillBackground());
          const auto* knopf = qobject_cast<qt::ClickableLabel*>(w);
          QCOMPARE(knopf != nullptr, s.button);
          if (knopf) {
            QCOMPARE(knopf->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(knopf->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(knopf->accessibleName(), qs(s.text));
          }
          break;
        }
        case Kind::ScrollBar: {
          auto* b = qobject_cast<QScrollBar*>(w);
          QVERIFY2(b, name);
          QCOMPARE(b->orientation(), Qt::Vertical);
          QCOMPARE(b->minimum(), s.min);
          QCOMPARE(b->maximum(), s.max);
          QCOMPARE(f.view.value(s.id), s.value);
          QCOMPARE(b->singleStep(), 1);
          QCOMPARE(b->pageStep(), 1);
          QVERIFY(b->hasTracking());
          QVERIFY(!b->invertedAppearance());
          break;
        }
        case Kind::Menu:
          break;
      }
    }
    QVERIFY(f.eventLog.events.empty());  // building the window raises no event
  }

  // The colours as red, green, blue; Text2 has the scroll-bar-like system colour.
  void farben() {
    QtFenster f;
    const struct {
      Ctl c;
      QColor farbe;
    } zeilen[] = {
        {Ctl::Label10, QColor(0, 255, 255)},   {Ctl::Faktor, QColor(0, 255, 0)},
        {Ctl::Label11, QColor(255, 255, 0)},   {Ctl::Label12, QColor(255, 255, 128)},
        {Ctl::Uebernehmen, QColor(255, 0, 0)}, {Ctl::Label5, QColor(0, 255, 0)},
        {Ctl::Label4, QColor(0, 255, 255)},
    };
    for (const auto& z : zeilen) {
      QCOMPARE(f.window.widget(z.c)->palette().color(QPalette::Window), z.farbe);
    }
    QWidget* text2 = f.window.widget(Ctl::Text2);
    QCOMPARE(text2->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(f.view.text(Ctl::Text2), std::string(kCredit));
  }

  void menues() {
    QtFenster f;
    QMenuBar* bar = f.window.menuBar();
    // Top-level entries in the order of the table, sub-entries inside their menu; the
    // window's own "Hilfe" after them.
    QStringList oben;
    for (QAction* a : bar->actions()) oben << a->objectName();
    QCOMPARE(oben, QStringList({"Eingaben", "Spezielle", "Codierungsart", "Feldgröße", "Ausgabe",
                                "Grafik", "Hilfe"}));
    for (const Steuerelement& s : el::steuerelemente()) {
      if (s.kind != Kind::Menu) continue;
      QAction* a = f.window.action(s.id);
      QVERIFY2(a, s.name.data());
      QCOMPARE(ohneKuerzel(a->text()), qs(s.text));
      QCOMPARE(f.view.caption(s.id), std::string(s.text));
      QCOMPARE(a->isVisible(), s.shownAtStart);
      if (s.parent) {
        QMenu* m = f.window.action(*s.parent)->menu();
        QVERIFY2(m && m->actions().contains(a), s.name.data());
      }
    }
    // "Zeichenzahl", "Ausgabe" and "Grafik" are commands of the bar itself.
    QVERIFY(!f.window.action(Ctl::Feldgroesse)->menu());
    QVERIFY(!f.window.action(Ctl::Ausgabe)->menu());
    QVERIFY(!f.window.action(Ctl::Grafik)->menu());
    // Showing a top-level entry makes it visible in the bar.
    f.view.show(Ctl::Codierungsart);
    QVERIFY(f.view.isShown(Ctl::Codierungsart));
    QVERIFY(f.window.action(Ctl::Codierungsart)->isVisible());
  }
};

}  // namespace

std::unique_ptr<QObject> startzustandTest() {
  return std::make_unique<StartzustandTest>();
}

}  // namespace el::test

#include "startzustand_test.moc"
