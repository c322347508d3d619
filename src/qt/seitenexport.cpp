#include "qt/seitenexport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTabWidget>

#include "lektion/lektionsdatei.h"
#include "lektion/tabellen.h"
#include "qt/arbeitsfenster.h"
#include "qt/codebaum_seite.h"
#include "qt/grafik_fenster.h"
#include "qt/qstring.h"

namespace el::qt {
namespace {

QString name(grafik::Seite s) {
  return qs(std::string(grafik::seitenName(s)));
}

// The page in front of the window, with its model drawn and its jobs done.
QString seiteVorn(Arbeitsfenster& a, grafik::Seite s) {
  // A window nobody has seen yet (the command line): the page's jobs run at once, so the
  // picture shows their figures and not "Wird berechnet …".
  const GrafikFenster* vorher = a.grafik.fenster();
  if (vorher == nullptr || !vorher->isVisible()) a.grafik.labor().sofortRechnen(true);
  GrafikFenster& g = a.grafik.oeffnen();
  grafik::Ablehnung abgelehnt;
  g.befehl([&] {
    abgelehnt = a.grafik.labor().seite(s);
    return abgelehnt;
  });
  if (abgelehnt) {
    return QStringLiteral("Die Seite %1 ist nicht erreichbar: %2")
        .arg(name(s), QString::fromStdString(*abgelehnt));
  }
  a.grafik.labor().sofortAusfuehren();
  g.aktualisieren();
  // A chart lays out its axes and legend in events of its own: let them run first.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  return {};
}

QString schreiben(const QString& pfad, const std::string& text) {
  const std::string grund = lektion::lektionSchreiben(QFile::encodeName(pfad).toStdString(), text);
  if (grund.empty()) return {};
  return QStringLiteral("„%1“ lässt sich nicht schreiben: %2")
      .arg(pfad, QString::fromStdString(grund));
}

}  // namespace

std::optional<grafik::Seite> seiteAusName(const QString& n) {
  return grafik::seiteNachName(n.toStdString());
}

QSizeF bildGroesse(GrafikFenster& g) {
  if (g.modell().seite == grafik::Seite::Codebaum) return g.codebaum()->bildGroesse();
  return g.seiten()->currentWidget()->size();
}

void seiteMalen(GrafikFenster& g, QPainter& maler, const QRectF& ziel) {
  if (g.modell().seite == grafik::Seite::Codebaum) {
    g.codebaum()->malen(maler, ziel);
    return;
  }
  QWidget* w = g.seiten()->currentWidget();
  maler.save();
  maler.translate(ziel.topLeft());
  maler.scale(ziel.width() / std::max(1, w->width()), ziel.height() / std::max(1, w->height()));
  maler.setRenderHint(QPainter::Antialiasing);
  w->render(&maler, QPoint(), QRegion(), QWidget::DrawChildren);
  maler.restore();
}

QString bildSchreiben(Arbeitsfenster& a, grafik::Seite s, const QString& pfad) {
  if (QString f = seiteVorn(a, s); !f.isEmpty()) return f;
  GrafikFenster& g = *a.grafik.fenster();
  if (!g.modell().bild) return QStringLiteral("Die Seite %1 hat kein Bild.").arg(name(s));
  const QString art = QFileInfo(pfad).suffix().toLower();
  const QSizeF groesse = bildGroesse(g);
  if (art == QStringLiteral("png")) {
    // The picture of "Bild kopieren": twice the screen's resolution.
    const QImage b = g.bild();
    if (b.isNull() || !b.save(pfad, "PNG")) {
      return QStringLiteral("„%1“ lässt sich nicht schreiben.").arg(pfad);
    }
    return {};
  }
  if (art == QStringLiteral("svg")) {
    QSvgGenerator svg;
    svg.setFileName(pfad);
    svg.setSize(groesse.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), groesse));
    svg.setTitle(QStringLiteral("Entropielabor: %1").arg(name(s)));
    QPainter maler;
    if (!maler.begin(&svg)) return QStringLiteral("„%1“ lässt sich nicht schreiben.").arg(pfad);
    seiteMalen(g, maler, QRectF(QPointF(0, 0), groesse));
    maler.end();
    if (!QFileInfo::exists(pfad))
      return QStringLiteral("„%1“ lässt sich nicht schreiben.").arg(pfad);
    return {};
  }
  if (art == QStringLiteral("pdf")) {
    QPdfWriter pdf(pfad);
    pdf.setTitle(QStringLiteral("Entropielabor: %1").arg(name(s)));
    pdf.setCreator(QStringLiteral("Entropielabor"));
    // One page as large as the picture, one point a pixel.
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(groesse, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter maler;
    if (!maler.begin(&pdf)) return QStringLiteral("„%1“ lässt sich nicht schreiben.").arg(pfad);
    seiteMalen(g, maler, QRectF(QPointF(0, 0), groesse));
    maler.end();
    return {};
  }
  return QStringLiteral("„%1“: ein Bild wird als .png, .svg oder .pdf geschrieben.").arg(pfad);
}

QStringList tabellenNamen() {
  return {qs(std::string(lektion::kBericht)), qs(std::string(lektion::kEcho)),
          name(grafik::Seite::Erweiterung),   name(grafik::Seite::Kompression),
          name(grafik::Seite::Gedaechtnis),   name(grafik::Seite::Kanal)};
}

QString tabelleSchreiben(Arbeitsfenster& a, const QString& tabelle, const QString& pfad) {
  const std::string n = tabelle.toStdString();
  lektion::Tabelle t;
  if (n == lektion::kBericht) {
    t = lektion::tabZeilen(a.view.text(Ctl::Anzeige));
  } else if (n == lektion::kEcho) {
    t = lektion::tabZeilen(a.view.text(Ctl::Wertaendern));
  } else {
    const std::optional<grafik::Seite> s = seiteAusName(tabelle);
    if (!s || !tabellenNamen().contains(tabelle)) {
      return QStringLiteral("Eine Tabelle „%1“ gibt es nicht; es gibt %2.")
          .arg(tabelle, tabellenNamen().join(QStringLiteral(", ")));
    }
    grafik::GrafikSitzung& labor = a.grafik.labor();
    // The figures of the page as the page shows them once it is in front. A window the
    // user sees keeps its page; without one (the command line) the page comes to the front.
    const GrafikFenster* g = a.grafik.fenster();
    if (g == nullptr || !g->isVisible()) (void)labor.seite(*s);
    labor.alleSeitenPlanen();
    labor.sofortAusfuehren();
    std::optional<lektion::Tabelle> seite = lektion::seitenTabelle(labor.alleSeiten(), *s);
    if (!seite) return QStringLiteral("Die Seite %1 zeigt noch keine Tabelle.").arg(tabelle);
    t = std::move(*seite);
  }
  if (t.empty()) return QStringLiteral("Die Tabelle %1 ist leer.").arg(tabelle);
  return schreiben(pfad, lektion::csv(t));
}

}  // namespace el::qt
