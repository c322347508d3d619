#include "qt/aufnahme.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "qt/qt_view.h"
#include "qt/qt_window.h"

namespace el::qt {
namespace {

bool beschreibbar(const Steuerelement& s) {
  return s.kind == Kind::TextBox && !s.readOnly;
}

}  // namespace

Aufnahme::Aufnahme(QtWindow& fenster, QtView& view, Hauptfenster& logik)
    : QObject(&fenster), view_(view), logik_(logik) {
  fenster.setEventSink(this);
  for (const Steuerelement& s : steuerelemente()) {
    if (!beschreibbar(s)) continue;
    QWidget* w = fenster.widget(s.id);
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
      connect(t, &QPlainTextEdit::textChanged, this, &Aufnahme::tippenPruefen);
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
      connect(l, &QLineEdit::textEdited, this, &Aufnahme::tippenPruefen);
    }
  }
  schnappschuss();
}

void Aufnahme::event(Ctl c, Event e) {
  if (tiefe_ == 0 && !aufzeichnung_.stumm()) {
    tippenPruefen();
    if (e == Event::Click) {
      aufzeichnung_.klick(c);
    } else {
      aufzeichnung_.scroll(c, view_.value(c));
    }
    emit geaendert();
  }
  ++tiefe_;
  logik_.event(c, e);
  --tiefe_;
  if (tiefe_ == 0) schnappschuss();
}

void Aufnahme::schnappschuss() {
  for (const Steuerelement& s : steuerelemente()) {
    if (beschreibbar(s)) texte_[index(s.id)] = view_.text(s.id);
  }
}

void Aufnahme::tippenPruefen() {
  // Inside an event the program writes; muted, a command of the lab does.
  if (tiefe_ > 0 || aufzeichnung_.stumm()) return;
  bool neu = false;
  for (const Steuerelement& s : steuerelemente()) {
    if (!beschreibbar(s)) continue;
    std::string t = view_.text(s.id);
    std::string& alt = texte_[index(s.id)];
    if (t == alt) continue;
    aufzeichnung_.tippen(s.id, t);
    alt = std::move(t);
    neu = true;
  }
  if (neu) emit geaendert();
}

}  // namespace el::qt
