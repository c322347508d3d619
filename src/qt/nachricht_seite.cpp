#include "qt/nachricht_seite.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/qstring.h"
#include "qt/text_field.h"

namespace el::qt {
namespace {

// Two light shades for neighbouring symbols, red for characters that are no symbol.
const char* shadeColour(int schattierung) {
  return schattierung < 0 ? "#f6c6c6" : schattierung == 0 ? "#dce8f7" : "#fbe5c8";
}

// The message goes on once typing pauses this long.
constexpr int kTippPauseMs = 300;

}  // namespace

NachrichtSeite::NachrichtSeite(QWidget* parent) : QWidget(parent) {
  hinweis_ = new QLabel(this);
  hinweis_->setWordWrap(true);
  auto* feld = new TextField(this);
  eingabe_ = feld;
  eingabe_->setPlaceholderText(QStringLiteral("Nachricht eingeben oder einfügen"));
  eingabe_->setMaximumHeight(80);
  // Wrapping a long pasted line costs seconds on every change; it scrolls instead.
  eingabe_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A paste too long to lay out quickly goes on at once without entering the pane; the
  // model then says so in the pane.
  feld->beiEinfuegen([this](const QString& t) {
    std::string text = t.toStdString();
    if (text.size() <= grafik::kHoechstensImFeld) return false;
    tippPause_->stop();
    {
      const QSignalBlocker still(eingabe_);
      eingabe_->clear();
    }
    if (nachricht_) nachricht_(text);
    return true;
  });
  stuecke_ = new QTextBrowser(this);
  ziffern_ = new QTextBrowser(this);
  zusammenfassung_ = new QLabel(this);
  zusammenfassung_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ziffernEingabe_ = new QLineEdit(this);
  ziffernEingabe_->setPlaceholderText(QStringLiteral("Ziffernfolge zum Decodieren"));
  decodieren_ = new QPushButton(QStringLiteral("Decodieren"), this);
  schritte_ = new QListWidget(this);
  ergebnis_ = new QLabel(this);
  ergebnis_->setWordWrap(true);
  ergebnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* kastenCodieren = new QGroupBox(QStringLiteral("Codieren"), this);
  auto* lc = new QVBoxLayout(kastenCodieren);
  lc->addWidget(eingabe_);
  lc->addWidget(new QLabel(QStringLiteral("Symbole und ihre Codewörter:"), kastenCodieren));
  lc->addWidget(stuecke_, 1);
  lc->addWidget(new QLabel(QStringLiteral("Ziffernfolge:"), kastenCodieren));
  lc->addWidget(ziffern_, 1);
  lc->addWidget(zusammenfassung_);

  auto* kastenLesen = new QGroupBox(QStringLiteral("Decodieren"), this);
  auto* ll = new QVBoxLayout(kastenLesen);
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(ziffernEingabe_, 1);
  zeile->addWidget(decodieren_);
  ll->addLayout(zeile);
  ll->addWidget(schritte_, 1);
  ll->addWidget(ergebnis_);

  auto* beide = new QHBoxLayout;
  beide->addWidget(kastenCodieren, 3);
  beide->addWidget(kastenLesen, 2);
  auto* l = new QVBoxLayout(this);
  l->addWidget(hinweis_);
  l->addLayout(beide, 1);

  tippPause_ = new QTimer(this);
  tippPause_->setSingleShot(true);
  tippPause_->setInterval(kTippPauseMs);
  connect(eingabe_, &QPlainTextEdit::textChanged, tippPause_, qOverload<>(&QTimer::start));
  connect(tippPause_, &QTimer::timeout, this, [this] {
    if (nachricht_) nachricht_(eingabe_->toPlainText().toStdString());
  });
  const auto lesen = [this] {
    if (decodieren_f_) decodieren_f_(ziffernEingabe_->text().toStdString());
  };
  connect(decodieren_, &QPushButton::clicked, this, lesen);
  connect(ziffernEingabe_, &QLineEdit::returnPressed, this, lesen);
  // Only a step the user selects counts: taking the focus, the list makes its first row
  // current without selecting it, and that must not choose a step.
  connect(schritte_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> gewaehlt = schritte_->selectedItems();
    if (leseschritt_) leseschritt_(gewaehlt.isEmpty() ? 0 : schritte_->row(gewaehlt.front()) + 1);
  });
  zeichnen(stand_);
}

bool NachrichtSeite::zeichnen(const grafik::Nachrichtseite& seite) {
  if (gezeichnet_ && seite == stand_) return false;
  stand_ = seite;
  gezeichnet_ = true;
  hinweis_->setText(qs(stand_.hinweis));
  for (QWidget* w : std::initializer_list<QWidget*>{eingabe_, ziffernEingabe_, decodieren_}) {
    w->setEnabled(stand_.aktiv);
  }
  // What the user typed stays as typed; the model only follows it, once typing pauses.
  eingabe_->setPlaceholderText(stand_.textStattFeld.empty()
                                   ? QStringLiteral("Nachricht eingeben oder einfügen")
                                   : qs(stand_.textStattFeld));
  if (!tippPause_->isActive()) {
    const QSignalBlocker still(eingabe_);
    if (eingabe_->toPlainText().toStdString() != stand_.nachricht) {
      eingabe_->setPlainText(qs(stand_.nachricht));
    }
  }
  // Each piece: its text above its word, shaded; unknown characters red with a "?".
  QString html;
  QString strom;
  for (const grafik::Nachrichtenstueck& a : stand_.stuecke) {
    const QString colour = QString::fromLatin1(shadeColour(a.schattierung));
    html += QStringLiteral(
                "<span style=\"background:%1;color:#000000\">&nbsp;<b>%2</b><sub>&nbsp;%3</sub>"
                "&nbsp;</span> ")
                .arg(colour, qs(a.text).toHtmlEscaped(), qs(a.wort).toHtmlEscaped());
    if (a.schattierung >= 0) {
      strom += QStringLiteral("<span style=\"background:%1;color:#000000\">%2</span>")
                   .arg(colour, qs(a.wort));
    }
  }
  if (stand_.gekuerzt) {
    html += QStringLiteral("…");
    strom += QStringLiteral("…");
  }
  stuecke_->setHtml(html);
  ziffern_->setHtml(QStringLiteral("<tt style=\"font-size:large\">") + strom +
                    QStringLiteral("</tt>"));
  zusammenfassung_->setText(qs(stand_.zusammenfassung));

  {
    const QSignalBlocker still(schritte_);
    schritte_->clear();
    for (const grafik::Leseeintrag& s : stand_.leseschritte) {
      auto* eintrag = new QListWidgetItem(qs(s.text), schritte_);
      if (s.mehrdeutig) eintrag->setForeground(QColor(190, 0, 0));
    }
    schritte_->setCurrentRow(stand_.leseschritt - 1);
  }
  QString text;
  if (!stand_.leseschritte.empty() || !stand_.fehler.empty()) {
    text = QStringLiteral("Gelesen: \u00BB") + qs(stand_.text).toHtmlEscaped() +
           QStringLiteral("\u00AB");
    if (!stand_.rest.empty())
      text += QStringLiteral("<br>Rest: ") + qs(stand_.rest).toHtmlEscaped();
    if (!stand_.fehler.empty()) {
      text += QStringLiteral("<br><span style=\"color:#b00000\">") +
              qs(stand_.fehler).toHtmlEscaped() + QStringLiteral("</span>");
    }
  }
  ergebnis_->setText(text);
  return true;
}

QString NachrichtSeite::zusammenfassung() const {
  return zusammenfassung_->text();
}

bool NachrichtSeite::arbeitet() const {
  return tippPause_->isActive() || !stand_.codiert;
}

QString NachrichtSeite::leseergebnis() const {
  return ergebnis_->text();
}

}  // namespace el::qt
