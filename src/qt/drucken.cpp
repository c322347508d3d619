#include "qt/drucken.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

#include "qt/arbeitsfenster.h"
#include "qt/grafik_fenster.h"
#include "qt/qt_view.h"
#include "qt/seitenexport.h"

namespace el::qt {

bool druckenFragen(Arbeitsfenster& a, QWidget* eltern) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setDocName(QStringLiteral("Entropielabor"));
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  if (dialog.exec() != QDialog::Accepted) return false;
  druckenAuf(a, drucker);
  return true;
}

QString druckenAuf(Arbeitsfenster& a, QPagedPaintDevice& geraet) {
  QPainter maler;
  if (!maler.begin(&geraet)) return QStringLiteral("Der Drucker lässt sich nicht öffnen.");
  const QRectF seite(QPointF(0, 0), QSizeF(geraet.width(), geraet.height()));

  // The report as the pane shows it: its columns at TAB stops.
  QTextDocument bericht;
  bericht.documentLayout()->setPaintDevice(&geraet);
  QFont schrift(QStringLiteral("Liberation Sans"));
  schrift.setPointSizeF(10);
  bericht.setDefaultFont(schrift);
  QTextOption option = bericht.defaultTextOption();
  option.setTabStopDistance(schrift.pointSizeF() * geraet.logicalDpiX() / 72.0 * 9);
  bericht.setDefaultTextOption(option);
  bericht.setPlainText(QStringLiteral("Entropielabor\n\n") + zuQt(a.view.text(Ctl::Anzeige)));
  bericht.setPageSize(seite.size());
  bericht.drawContents(&maler, seite);

  // The picture on a page of its own, as large as fits.
  GrafikFenster* g = a.grafik.fenster();
  if (g != nullptr && g->isVisible() && g->modell().bild) {
    geraet.newPage();
    QSizeF groesse = bildGroesse(*g);
    groesse.scale(seite.size(), Qt::KeepAspectRatio);
    seiteMalen(*g, maler, QRectF(seite.topLeft(), groesse));
  }
  maler.end();
  return {};
}

}  // namespace el::qt
