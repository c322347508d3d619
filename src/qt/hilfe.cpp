#include "qt/hilfe.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "version.h"

namespace el::qt {
namespace {

constexpr char kHandbuchName[] = "Handbuch";

// The handbook's window: Esc and Ctrl+W close it, as they close the picture window. The
// view handles the keys itself, as it receives them before any shortcut of its window.
class Handbuch final : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const QKeyCombination taste = e->keyCombination();
    if (taste == QKeyCombination(Qt::Key_Escape) ||
        taste == QKeyCombination(Qt::ControlModifier, Qt::Key_W) ||
        e->matches(QKeySequence::Close)) {
      close();
      return;
    }
    QTextBrowser::keyPressEvent(e);
  }
};

}  // namespace

QTextBrowser* handbuchZeigen(QWidget& eltern) {
  auto* browser = eltern.findChild<QTextBrowser*>(QString::fromLatin1(kHandbuchName),
                                                  Qt::FindDirectChildrenOnly);
  if (!browser) {
    browser = new Handbuch(&eltern);
    browser->setObjectName(QString::fromLatin1(kHandbuchName));
    // A window of its own that the main window owns: closed with it, never in its way.
    browser->setWindowFlag(Qt::Window);
    browser->setWindowTitle(QStringLiteral("Entropielabor – Handbuch"));
    browser->setOpenExternalLinks(true);
    // From its resource URL, so that the pictures beside it (bilder/...) load.
    browser->setSource(QUrl(QStringLiteral("qrc:/hilfe/handbuch.html")),
                       QTextDocument::HtmlResource);
    const QFontMetrics fm(browser->font());
    QSize groesse(fm.averageCharWidth() * 90, fm.lineSpacing() * 40);
    if (const QScreen* s = eltern.screen()) {
      groesse = groesse.boundedTo(s->availableGeometry().size() * 9 / 10);
    }
    browser->resize(groesse);
  }
  browser->show();
  browser->raise();
  browser->activateWindow();
  return browser;
}

QString ueberText() {
  // Every library the installed programs link, with its licence; the Qt version is the
  // one running.
  struct Bibliothek {
    const char* name;
    const char* lizenz;
  };
  static constexpr Bibliothek kBibliotheken[] = {
      {"Qt Core, Qt GUI, Qt Widgets", "LGPL-3.0"},
      {"Qt Charts", "GPL-3.0"},
      {"Qt SVG, Qt Print Support", "LGPL-3.0"},
      {"ICU (International Components for Unicode)", "Unicode-Lizenz (ICU)"},
      {"zlib", "Zlib-Lizenz"},
      {"liblzma (XZ Utils)", "gemeinfrei (public domain)"},
      {"libzstd (Zstandard)", "BSD-3-Clause"},
      {"JSON for Modern C++ (nur entropielabor-skript)", "MIT"},
  };
  QString liste;
  for (const Bibliothek& b : kBibliotheken) {
    liste += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                 .arg(QString::fromUtf8(b.name), QString::fromUtf8(b.lizenz));
  }
  return QStringLiteral(
             "<h3>Entropielabor %1</h3>"
             "<p>Ein Lehrprogramm zur Informationstheorie: Entropie, besondere Maße und "
             "Quellcodes einer Verteilung, Codebäume, Nachrichten, Kompression, das "
             "Gedächtnis von Texten und gestörte Kanäle.</p>"
             "<p>Copyright © 2026 die Entwickler von Entropielabor.</p>"
             "<p>Lizenz: GNU General Public License, Version 3 oder später "
             "(GPL-3.0-or-later). Das Programm wird ohne jede Gewährleistung "
             "weitergegeben.</p>"
             "<p>Verwendete Bibliotheken (Qt %2):</p>"
             "<table cellpadding=\"2\">%3</table>"
             "<p>Buchstabenhäufigkeiten nach A. Beutelspacher, <i>Kryptologie</i>, und "
             "R. E. Lewand, <i>Cryptological Mathematics</i>.</p>")
      .arg(QString::fromLatin1(kVersion), QString::fromLatin1(qVersion()), liste);
}

QMenu* hilfeMenuEinrichten(QMainWindow& fenster, QSet<QChar>& belegt) {
  QString titel = QStringLiteral("Hilfe");
  for (qsizetype i = 0; i < titel.size(); ++i) {
    const QChar ch = titel[i].toLower();
    if (belegt.contains(ch)) continue;
    belegt.insert(ch);
    titel.insert(i, u'&');
    break;
  }
  QMenu* menu = fenster.menuBar()->addMenu(titel);
  menu->setObjectName(QStringLiteral("Hilfe"));
  menu->menuAction()->setObjectName(QStringLiteral("Hilfe"));

  QAction* handbuch = menu->addAction(QStringLiteral("&Handbuch"));
  handbuch->setObjectName(QStringLiteral("Handbuch"));
  handbuch->setShortcut(QKeySequence(Qt::Key_F1));
  handbuch->setShortcutContext(Qt::ApplicationShortcut);
  QObject::connect(handbuch, &QAction::triggered, &fenster,
                   [&fenster] { handbuchZeigen(fenster); });

  QAction* ueber = menu->addAction(QStringLiteral("Ü&ber Entropielabor"));
  ueber->setObjectName(QStringLiteral("Ueber"));
  QObject::connect(ueber, &QAction::triggered, &fenster, [&fenster] {
    QMessageBox::about(&fenster, QStringLiteral("Über Entropielabor"), ueberText());
  });

  // Ctrl+Q ends the program from any of its windows: every window closes as by its
  // close button, then the event loop ends.
  auto* beenden = new QAction(QStringLiteral("Beenden"), &fenster);
  beenden->setObjectName(QStringLiteral("Programmende"));
  beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  beenden->setShortcutContext(Qt::ApplicationShortcut);
  fenster.addAction(beenden);
  QObject::connect(beenden, &QAction::triggered, &fenster, [] {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
  });
  return menu;
}

}  // namespace el::qt
