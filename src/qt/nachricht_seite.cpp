#include "qt/nachricht_seite.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "grafik/aus_text_quelle.h"
#include "qt/qstring.h"
#include "qt/text_feld.h"

namespace el::qt {
namespace {

// Two light shades for neighbouring symbols, red for characters that are no symbol.
const char* shadeColour(int schattierung) {
  return schattierung < 0 ? "#f6c6c6" : schattierung == 0 ? "#dce8f7" : "#fbe5c8";
}

constexpr int kTippPauseMs = 300;
// Pieces drawn with their words; a longer message shows its start (the figures count all).
constexpr std::size_t kGezeigteAbschnitte = 2000;

}  // namespace

// A coded message and its drawing, built in the worker thread.
struct NachrichtSeite::Codiert {
  nachricht::Nachrichtbild bild;
  QString stuecke;
  QString strom;
};

NachrichtSeite::NachrichtSeite(QWidget* parent) : QWidget(parent) {
  hinweis_ = new QLabel(this);
  hinweis_->setWordWrap(true);
  auto* feld = new TextFeld(this);
  eingabe_ = feld;
  eingabe_->setPlaceholderText(QStringLiteral("Nachricht eingeben oder einfügen"));
  // A paste too long to lay out quickly is coded without going into the pane.
  feld->beiEinfuegen([this](const QString& t) {
    std::string text = t.toStdString();
    if (text.size() <= grafik::kHoechstensImFeld) return false;
    langeNachricht_ = std::move(text);
    {
      const QSignalBlocker b(eingabe_);
      eingabe_->clear();
    }
    eingabe_->setPlaceholderText(
        QStringLiteral("Eingefügte Nachricht von %1 Bytes, zu lang für das Feld; sie wird "
                       "codiert. Tippen ersetzt sie.")
            .arg(langeNachricht_.size()));
    codieren();
    return true;
  });
  eingabe_->setMaximumHeight(80);
  // Wrapping a long pasted line costs seconds on every change; it scrolls instead.
  eingabe_->setLineWrapMode(QPlainTextEdit::NoWrap);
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
    if (!langeNachricht_.empty()) {
      langeNachricht_.clear();
      eingabe_->setPlaceholderText(QStringLiteral("Nachricht eingeben oder einfügen"));
    }
    codieren();
  });
  connect(decodieren_, &QPushButton::clicked, this, [this] { decodieren(); });
  connect(ziffernEingabe_, &QLineEdit::returnPressed, this, [this] { decodieren(); });
  connect(schritte_, &QListWidget::currentRowChanged, this, [this](int i) {
    if (!pfad_) return;
    pfad_(i >= 0 && static_cast<std::size_t>(i) < lese_.schritte.size()
              ? lese_.schritte[static_cast<std::size_t>(i)].pfad
              : std::string());
  });
  setzen(std::nullopt);
}

void NachrichtSeite::setzen(const std::optional<nachricht::Wortliste>& liste) {
  liste_ = liste;
  const bool da = liste_.has_value();
  hinweis_->setText(da ? QStringLiteral("Die Nachricht wird mit dem aktuellen Code codiert.")
                       : QStringLiteral("Kein aktueller Code: eine Codierungsart wählen."));
  for (QWidget* w : std::initializer_list<QWidget*>{eingabe_, ziffernEingabe_, decodieren_}) {
    w->setEnabled(da);
  }
  codieren();
  decodieren();
}

NachrichtSeite::~NachrichtSeite() {
  if (arbeiter_.joinable()) arbeiter_.join();
}

void NachrichtSeite::codieren() {
  tippPause_->stop();
  if (arbeiter_.joinable()) {
    faellig_ = true;  // codes again with the newest text when the running one is done
    return;
  }
  faellig_ = false;
  std::string nachricht =
      langeNachricht_.empty() ? eingabe_->toPlainText().toStdString() : langeNachricht_;
  arbeiter_ = std::thread([this, liste = liste_, text = std::move(nachricht)] {
    auto c = std::make_shared<Codiert>();
    c->bild = liste ? nachricht::nachrichtbild(*liste, text) : nachricht::Nachrichtbild{};
    // Each piece: its text above its word, shaded; unknown characters red with a "?".
    std::size_t n = 0;
    for (const nachricht::Abschnitt& a : c->bild.abschnitte) {
      if (++n > kGezeigteAbschnitte) {
        c->stuecke += QStringLiteral("…");
        c->strom += QStringLiteral("…");
        break;
      }
      const QString colour = QString::fromLatin1(shadeColour(a.schattierung));
      const QString wort = a.schattierung < 0 ? QStringLiteral("?") : qs(a.wort).toHtmlEscaped();
      c->stuecke +=
          QStringLiteral(
              "<span style=\"background:%1\">&nbsp;<b>%2</b><sub>&nbsp;%3</sub>&nbsp;</span> ")
              .arg(colour, qs(a.text).toHtmlEscaped(), wort);
      if (a.schattierung >= 0) {
        c->strom +=
            QStringLiteral("<span style=\"background:%1\">%2</span>").arg(colour, qs(a.wort));
      }
    }
    QMetaObject::invokeMethod(
        this,
        [this, c] {
          arbeiter_.join();
          if (faellig_) {
            codieren();  // the result is stale
          } else {
            zeigen(*c);
          }
        },
        Qt::QueuedConnection);
  });
}

void NachrichtSeite::zeigen(const Codiert& c) {
  bild_ = c.bild;
  stuecke_->setHtml(c.stuecke);
  ziffern_->setHtml(QStringLiteral("<tt style=\"font-size:large\">") + c.strom +
                    QStringLiteral("</tt>"));
  zusammenfassung_->setText(bild_.abschnitte.empty() ? QString() : qs(bild_.zusammenfassung));
}

void NachrichtSeite::decodieren() {
  const std::string ziffern = ziffernEingabe_->text().toStdString();
  lese_ =
      liste_ && !ziffern.empty() ? nachricht::lesebild(*liste_, ziffern) : nachricht::Lesebild{};
  schritte_->clear();
  int i = 0;
  for (const nachricht::Leseschritt& s : lese_.schritte) {
    auto* eintrag =
        new QListWidgetItem(QStringLiteral("%1. %2 \u2192 %3%4")
                                .arg(++i)
                                .arg(qs(s.pfad), qs(s.symbol))
                                .arg(s.mehrdeutig ? QStringLiteral("  (mehrdeutig)") : QString()),
                            schritte_);
    if (s.mehrdeutig) eintrag->setForeground(QColor(190, 0, 0));
  }
  QString text;
  if (!lese_.schritte.empty() || lese_.fehler) {
    text = QStringLiteral("Gelesen: \u00BB") + qs(lese_.text).toHtmlEscaped() +
           QStringLiteral("\u00AB");
    if (!lese_.rest.empty()) {
      text += QStringLiteral("<br>Rest: ") + qs(lese_.rest).toHtmlEscaped();
    }
    if (lese_.fehler) {
      text += QStringLiteral("<br><span style=\"color:#b00000\">") +
              qs(*lese_.fehler).toHtmlEscaped() + QStringLiteral("</span>");
    }
  }
  ergebnis_->setText(text);
  if (pfad_) pfad_(std::string());
}

QString NachrichtSeite::zusammenfassung() const {
  return zusammenfassung_->text();
}

QString NachrichtSeite::leseergebnis() const {
  return ergebnis_->text();
}

}  // namespace el::qt
