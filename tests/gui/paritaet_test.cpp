// The same session through the Qt window and through the headless view must leave
// every control in the same state: the window adds no behaviour of its own.
#include <variant>

#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "window/headless_view.h"

namespace el::test {
namespace {

struct Klick {
  Ctl c;
};
struct Ziehen {
  Ctl c;
  int wert;
};
struct Tippen {
  Ctl c;
  QStringList zeilen;
};
using Schritt = std::variant<Klick, Ziehen, Tippen>;

struct Kopflos {
  HeadlessView view;
  Hauptfenster logik{view};
  Kopflos() { view.setEventSink(&logik); }
};

// A user can click only what is there: a shown label, or a menu entry whose menu shows.
bool klickbar(const View& v, Ctl c) {
  const Steuerelement& s = steuerelement(c);
  return v.isShown(c) && (!s.parent || v.isShown(*s.parent));
}

// The first difference between the two views, or an empty text.
QString unterschied(const qt::QtView& q, const HeadlessView& h) {
  for (const Steuerelement& s : steuerelemente()) {
    const Ctl c = s.id;
    const QString name = QString::fromUtf8(s.name.data(), static_cast<qsizetype>(s.name.size()));
    if (q.isShown(c) != h.isShown(c)) return name + ": shown";
    switch (s.kind) {
      case Kind::TextBox:
        if (q.text(c) != h.text(c)) {
          return name + ": text \"" + QString::fromStdString(q.text(c)) + "\" vs \"" +
                 QString::fromStdString(h.text(c)) + "\"";
        }
        break;
      case Kind::Label:
      case Kind::Menu:
        if (q.caption(c) != h.caption(c)) return name + ": caption";
        break;
      case Kind::ScrollBar:
        if (q.value(c) != h.value(c)) return name + ": value";
        break;
    }
    if (q.width(c) != h.width(c)) return name + ": width";
  }
  return {};
}

class ParitaetTest : public QObject {
  Q_OBJECT

 private slots:
  void sitzungImFensterUndKopflos() {
    using enum Ctl;
    const std::vector<Schritt> sitzung = {
        Klick{Feldgroesse},    Ziehen{VScroll1, 5},
        Klick{Verteilung},     Ziehen{VScroll4, 80},
        Klick{Verteilung},     Klick{Uebernehmen},
        Klick{Label4},         Klick{Huffmann},
        Klick{Bongard_Weiss},  Ziehen{VScroll3, 40},
        Klick{AlphaEntropie},  Ziehen{VScroll2, -3},
        Klick{Texttemperatur}, Klick{Fano},
        Klick{Huffmann3},      Klick{shannon1},
        Klick{shannon},        Klick{Lange_Baum},
        Klick{Label9},         Klick{Label10},
        Klick{Label1},         Klick{Auffaelligkeit},
        Klick{Ausgabe},        Klick{Label6},
        Klick{Nutzen},         Tippen{Wertaendern, {"x\t0.6", "y\t0.6"}},
        Klick{Uebernehmen},    Klick{Werte},
    };

    QtFenster q;
    Kopflos h;
    QVERIFY(q.zeigen());
    QCOMPARE(unterschied(q.view, h.view), QString());
    int nr = 0;
    for (const Schritt& schritt : sitzung) {
      ++nr;
      if (const auto* k = std::get_if<Klick>(&schritt)) {
        const QByteArray wo = "step " + QByteArray::number(nr) + ": " +
                              QByteArray(steuerelement(k->c).name.data()) + " is not there";
        QVERIFY2(klickbar(h.view, k->c), wo);
        QVERIFY2(q.klick(k->c), wo);
        h.logik.event(k->c, Event::Click);
      } else if (const auto* z = std::get_if<Ziehen>(&schritt)) {
        q.ziehen(z->c, z->wert);
        h.view.setValue(z->c, z->wert);
      } else if (const auto* t = std::get_if<Tippen>(&schritt)) {
        q.tippen(t->c, t->zeilen);
        h.view.setText(t->c, (t->zeilen.join("\r\n") + "\r\n").toStdString());
      }
      const QString diff = unterschied(q.view, h.view);
      QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(nr).arg(diff)));
    }
  }
};

}  // namespace

std::unique_ptr<QObject> paritaetTest() {
  return std::make_unique<ParitaetTest>();
}

}  // namespace el::test

#include "paritaet_test.moc"
