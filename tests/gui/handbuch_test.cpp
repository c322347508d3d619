// The handbook as the help viewer shows it: a section for every page of the window Grafik
// (the names taken from the lab's own tab list, so a new page without a section fails),
// each with a picture that loads, a section for every menu of the menu bar, and no link
// inside the handbook that leads nowhere.
#include <QMenuBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include "grafik/labormodell.h"
#include "gui/gui_tests.h"
#include "gui/qt_fenster.h"
#include "qt/hilfe.h"

namespace el::test {
namespace {

struct Abschnitt {
  QString titel;
  int ebene = 0;
  QStringList bilder;  // the image names in the section, up to the next heading
};

// The headings of the document in order, each with the pictures that follow it.
std::vector<Abschnitt> abschnitte(const QTextDocument& d) {
  std::vector<Abschnitt> liste;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    if (const int ebene = b.blockFormat().headingLevel(); ebene > 0) {
      liste.push_back({b.text(), ebene, {}});
      continue;
    }
    if (liste.empty()) continue;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat()) liste.back().bilder << f.toImageFormat().name();
    }
  }
  return liste;
}

QString gaensefuesse(const QString& name) {
  return QStringLiteral("„%1“").arg(name);
}

class HandbuchTest : public QObject {
  Q_OBJECT

  QtFenster fenster_;
  QTextBrowser* browser_ = nullptr;

 private slots:
  void initTestCase() { browser_ = qt::handbuchZeigen(fenster_.window); }

  // Every tab of the window Grafik has a section "Seite „NAME“" with a picture of the
  // program that the viewer can load.
  void jedeSeiteMitBild_data() {
    QTest::addColumn<QString>("seite");
    for (std::string_view name : grafik::kSeitenNamen) {
      const QString s = QString::fromUtf8(name.data(), qsizetype(name.size()));
      QTest::newRow(qPrintable(s)) << s;
    }
  }
  void jedeSeiteMitBild() {
    QFETCH(QString, seite);
    const auto liste = abschnitte(*browser_->document());
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const Abschnitt& a) {
      return a.titel == QStringLiteral("Seite ") + gaensefuesse(seite);
    });
    QVERIFY2(it != liste.end(), qPrintable(QStringLiteral("no section for the page ") + seite));
    QVERIFY2(!it->bilder.isEmpty(), qPrintable(seite + QStringLiteral(": no picture")));
    for (const QString& bild : it->bilder) {
      const QVariant v = browser_->document()->resource(QTextDocument::ImageResource, QUrl(bild));
      QVERIFY2(v.isValid() && !v.value<QImage>().isNull(),
               qPrintable(seite + QStringLiteral(": cannot load ") + bild));
    }
  }

  // Every menu of the main window's menu bar, and every entry of the layout's menus, is
  // named in the handbook; the top-level menus have a section "Menü „NAME“".
  void jedesMenue() {
    const auto liste = abschnitte(*browser_->document());
    const QString text = browser_->toPlainText();
    const QList<QAction*> leiste = fenster_.window.menuBar()->actions();
    QVERIFY(leiste.size() >= 6);
    for (const QAction* a : leiste) {
      const QString name = QString(a->text()).remove(u'&');
      const bool da = std::any_of(liste.begin(), liste.end(), [&](const Abschnitt& s) {
        return s.titel == QStringLiteral("Menü ") + gaensefuesse(name);
      });
      QVERIFY2(da, qPrintable(QStringLiteral("no section for the menu ") + name));
    }
    for (const Steuerelement& s : steuerelemente()) {
      if (s.kind != Kind::Menu || !s.parent) continue;
      const QString name = QString::fromUtf8(s.text.data(), qsizetype(s.text.size()));
      QVERIFY2(text.contains(name), qPrintable(QStringLiteral("menu entry not named: ") + name));
    }
  }

  // Every "#anchor" link leads to an anchor of the document.
  void verweiseFuehrenZuAnkern() {
    QSet<QString> anker, ziele;
    const QTextDocument& d = *browser_->document();
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        for (const QString& n : f.anchorNames()) anker.insert(n);
        if (f.isAnchor() && f.anchorHref().startsWith(u'#')) ziele.insert(f.anchorHref().mid(1));
      }
    }
    QVERIFY(ziele.size() >= 10);
    for (const QString& z : ziele) QVERIFY2(anker.contains(z), qPrintable(z));
  }
};

}  // namespace

std::unique_ptr<QObject> handbuchTest() {
  return std::make_unique<HandbuchTest>();
}

}  // namespace el::test

#include "handbuch_test.moc"
