/*
 * Links the lab session to the main window. Lab entries are fed through a short-lived sink into
 * the main window's user-event path, the menu signal opens the picture window, and a hook after
 * each main-window event refreshes it. The window is made lazily in oeffnen, which hands it the
 * stored recording, place and shared actions; the setters store their value and also forward it to
 * a window that already exists.
 */
#include "qt/grafik_anschluss.h"

#include "qt/grafik_fenster.h"
#include "qt/qt_window.h"
#include "window/eingabeweg.h"

namespace el::qt {
namespace {

// The main window's own way for user events, as an event sink.
class Nutzerweg final : public EventSink {
 public:
  explicit Nutzerweg(QtWindow& w) : w_(w) {}
  void event(Ctl c, Event e) override { w_.nutzerEreignis(c, e); }

 private:
  QtWindow& w_;
};

}  // namespace

GrafikAnschluss::GrafikAnschluss(Hauptfenster& logik, QtWindow& haupt)
    : logik_(logik),
      haupt_(haupt),
      labor_(logik.sitzung(), logik.code(), [&logik] { return logik.eingabeMoeglich(); }) {
  labor_.eingabewegSetzen([this](const std::string& zeilen) {
    // A fresh sink per entry; it only holds a reference to the Qt window.
    Nutzerweg weg(haupt_);
    eingebenUndAnnehmen(weg, logik_.view(), zeilen);
  });
  connect(&haupt, &QtWindow::grafikAngefordert, this, [this] { oeffnen(); });
  // One refresh point per event: after the handler (and the report) ran to completion.
  logik.nachJedemEreignis([this] {
    if (fenster_) fenster_->aktualisieren();
  });
}

GrafikAnschluss::~GrafikAnschluss() {
  // Replaces the hook, whose lambda captures this, with an empty one.
  logik_.nachJedemEreignis({});
}

GrafikFenster& GrafikAnschluss::oeffnen() {
  if (!fenster_) {
    fenster_ = std::make_unique<GrafikFenster>(labor_, haupt_);
    fenster_->aufzeichnen(aufzeichnung_);
    // The remembered place is applied only when the window is created.
    if (platz_) fenster_->platzVorgeben(*platz_);
    fenster_->addActions(geteilt_);
  }
  fenster_->oeffnen();
  return *fenster_;
}

void GrafikAnschluss::tastenTeilen(const QList<QAction*>& aktionen) {
  geteilt_ = aktionen;
  if (fenster_) fenster_->addActions(geteilt_);
}

void GrafikAnschluss::aufzeichnen(lektion::Aufzeichnung* a) {
  aufzeichnung_ = a;
  if (fenster_) fenster_->aufzeichnen(a);
}

}  // namespace el::qt
