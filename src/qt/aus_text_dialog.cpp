#include "qt/aus_text_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "lektion/laborzeilen.h"
#include "qt/qstring.h"
#include "qt/tabellenbreite.h"
#include "qt/text_field.h"

namespace el::qt {
namespace {

constexpr int kTippPauseMs = 300;

// A label of a fixed number of lines whose text never changes the dialog's layout.
QLabel* festeZeilen(QWidget* parent, int zeilen) {
  auto* l = new QLabel(parent);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  l->setFixedHeight(QFontMetrics(l->font()).lineSpacing() * zeilen + 2);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

}  // namespace

AusTextDialog::AusTextDialog(grafik::AusTextQuelle& quelle, QWidget* parent)
    : QDialog(parent), quelle_(quelle) {
  const grafik::AusTextModell m = quelle_.modell();
  setWindowTitle(qs(m.titel));
  auto* feld = new TextField(this);
  text_ = feld;
  // A paste too long for the pane goes to the source only.
  feld->beiEinfuegen([this](const QString& t) {
    if (quelle_.einfuegen(t.toStdString())) return false;  // the pane takes it
    tippPause_->stop();
    {
      const QSignalBlocker b(text_);
      text_->clear();
    }
    starten();
    return true;
  });
  // Wrapping a long line costs seconds on every change; a long line scrolls instead.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  datei_ = new QPushButton(QStringLiteral("Datei öffnen …"), this);
  einheit_ = new QComboBox(this);
  for (const std::string& e : m.einheiten) einheit_->addItem(qs(e));
  for (const grafik::AusTextSchalterBild& s : m.schalter) {
    schalter_.push_back(new QCheckBox(qs(s.text), this));
  }
  probe_ = new QComboBox(this);
  for (const std::string& p : m.proben) probe_->addItem(qs(p));
  quelleText_ = festeZeilen(this, 4);  // the longest source of a sample, on a narrow screen
  tabelle_ = new QTableWidget(0, 3, this);
  tabelle_->setHorizontalHeaderLabels(
      {QStringLiteral("Symbol"), QStringLiteral("Anzahl"), QStringLiteral("Anteil")});
  tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_->verticalHeader()->hide();
  tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // A symbol such as "Satzzeichen" is never cut: its column as wide as the longest.
  tabelle_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  summe_ = festeZeilen(this, 2);
  hinweis_ = festeZeilen(this, 3);
  fortschritt_ = new QProgressBar(this);
  fortschritt_->setRange(0, 1000);
  fortschritt_->setTextVisible(false);
  abbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), this);
  uebernehmenKnopf_ = new QPushButton(QStringLiteral("Übernehmen"), this);
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Beispiel:"), probe_);
  form->addRow(QString(), quelleText_);
  form->addRow(QStringLiteral("Ein Symbol ist:"), einheit_);
  for (QCheckBox* c : schalter_) form->addRow(QString(), c);
  // A paste too long for the pane is said above it, wrapped: as the pane's placeholder it
  // stood on one unwrapped line and was cut.
  langerText_ = new QLabel(this);
  langerText_->setWordWrap(true);
  langerText_->setTextFormat(Qt::PlainText);
  langerText_->hide();
  auto* links = new QVBoxLayout;
  links->addLayout(form);
  links->addWidget(langerText_);
  links->addWidget(text_, 1);
  auto* dateiZeile = new QHBoxLayout;
  dateiZeile->addWidget(datei_);
  dateiZeile->addWidget(fortschritt_, 1);
  dateiZeile->addWidget(abbrechen_);
  links->addLayout(dateiZeile);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(tabelle_, 1);
  rechts->addWidget(summe_);
  rechts->addWidget(hinweis_);
  auto* oben = new QHBoxLayout;
  oben->addLayout(links, 3);
  oben->addLayout(rechts, 2);
  auto* unten = new QHBoxLayout;
  unten->addStretch(1);
  unten->addWidget(uebernehmenKnopf_);
  unten->addWidget(schliessen);
  // Everything in a scroll area: on a screen smaller than the dialog's layout it scrolls
  // instead of running off the screen.
  auto* inhalt = new QWidget(this);
  auto* rollen = new QScrollArea(this);
  rollen->setFrameShape(QFrame::NoFrame);
  rollen->setWidgetResizable(true);
  auto* aussen = new QVBoxLayout(this);
  aussen->setContentsMargins(0, 0, 0, 0);
  aussen->addWidget(rollen);
  auto* l = new QVBoxLayout(inhalt);
  l->addLayout(oben, 1);
  l->addLayout(unten);
  rollen->setWidget(inhalt);
  resize(820, 560);

  tippPause_ = new QTimer(this);
  tippPause_->setSingleShot(true);
  tippPause_->setInterval(kTippPauseMs);
  connect(text_, &QPlainTextEdit::textChanged, tippPause_, qOverload<>(&QTimer::start));
  connect(tippPause_, &QTimer::timeout, this, [this] {
    std::string t = text_->toPlainText().toStdString();
    melden(lektion::ausTextZeile(t), "austext text");
    quelle_.textSetzen(std::move(t));
    starten();
  });
  for (std::size_t i = 0; i < schalter_.size(); ++i) {
    connect(schalter_[i], &QCheckBox::toggled, this, [this, i](bool an) {
      if (!quelle_.schalterSetzen(i, an)) melden(lektion::optionZeile(i, an));
      starten();
    });
  }
  connect(einheit_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!quelle_.einheitWaehlen(i)) melden(lektion::symbolZeile(i));
    starten();
  });
  connect(probe_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!quelle_.probeWaehlen(i)) melden(lektion::probeZeile(i));
    starten();
  });
  connect(datei_, &QPushButton::clicked, this, [this] {
    const QString pfad = QFileDialog::getOpenFileName(
        this, QStringLiteral("Textdatei öffnen"), QString(),
        QStringLiteral("Texte (*.txt *.md *.csv *.html);;Alle Dateien (*)"));
    if (!pfad.isEmpty()) dateiLesen(pfad);
  });
  connect(abbrechen_, &QPushButton::clicked, this, [this] {
    quelle_.abbrechen();
    anwenden();
  });
  connect(uebernehmenKnopf_, &QPushButton::clicked, this, [this] {
    if (uebernehmen_) uebernehmen_();
  });
  connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
  anzeige_ = new QTimer(this);
  anzeige_->setInterval(100);
  connect(anzeige_, &QTimer::timeout, this, [this] { anwenden(); });
  anwenden();
}

AusTextDialog::~AusTextDialog() = default;

void AusTextDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Wholly inside the screen's available area, shrunk to it where that is smaller.
  if (const QScreen* schirm = screen()) {
    const QRect bereich = schirm->availableGeometry();
    const QSize rahmen = frameGeometry().size() - size();
    const QSize passend = size().boundedTo(bereich.size() - rahmen);
    if (passend != size()) resize(passend);
    const QRect f = frameGeometry();
    const int x =
        std::clamp(f.x(), bereich.x(), std::max(bereich.x(), bereich.right() + 1 - f.width()));
    const int y =
        std::clamp(f.y(), bereich.y(), std::max(bereich.y(), bereich.bottom() + 1 - f.height()));
    if (QPoint(x, y) != f.topLeft()) move(pos() + (QPoint(x, y) - f.topLeft()));
  }
}

void AusTextDialog::closeEvent(QCloseEvent* e) {
  // Closing stops a file being read; its part stays in the table.
  quelle_.abbrechen();
  QDialog::closeEvent(e);
}

void AusTextDialog::dateiLesen(const QString& pfad) {
  tippPause_->stop();
  const std::string name = QFile::encodeName(QFileInfo(pfad).absoluteFilePath()).toStdString();
  // Recorded at once (in its place among the user's actions); the job that reads the file
  // hashes it on the way, and the line then gets the SHA-256, so a lesson replays only on
  // the very file counted here.
  if (melden_) {
    dateiPfad_ = name;
    dateiZeile_ = lektion::dateiZeile(name, "");
    melden(dateiZeile_);
  }
  quelle_.dateiLesen(name);
  starten();
}

void AusTextDialog::melden(const std::string& zeile, const std::string& schluessel) {
  if (melden_) melden_(zeile, schluessel);
}

void AusTextDialog::eingabeErlauben(bool ja) {
  quelle_.eingabeErlauben(ja);
  uebernehmenKnopf_->setToolTip(
      ja ? QString() : QStringLiteral("Erst nach \u00BBBeenden\u00AB im Hauptfenster möglich"));
  anwenden();
}

void AusTextDialog::starten() {
  if (arbeit_) arbeit_();
  if (quelle_.modell().liest) {
    anzeige_->start();
  } else {
    anzeige_->stop();
  }
  anwenden();
}

void AusTextDialog::auftragFertig() {
  // A file read to its end: the line reported for it now names the file with its hash.
  if (!quelle_.dateiSha256().empty() && !dateiZeile_.empty() &&
      quelle_.herkunft().pfad == dateiPfad_) {
    if (nachtragen_)
      nachtragen_(dateiZeile_, lektion::dateiZeile(dateiPfad_, quelle_.dateiSha256()));
    dateiZeile_.clear();
  }
  starten();
}

void AusTextDialog::anwenden() {
  const grafik::AusTextModell m = quelle_.modell();
  {
    const QSignalBlocker b1(probe_), b2(einheit_);
    probe_->setCurrentIndex(m.probe);
    probe_->setEnabled(m.bedienbar);
    einheit_->setCurrentIndex(m.einheit);
    einheit_->setEnabled(m.einheitAktiv);
  }
  for (std::size_t i = 0; i < schalter_.size(); ++i) {
    const QSignalBlocker b(schalter_[i]);
    schalter_[i]->setChecked(m.schalter[i].an);
    schalter_[i]->setEnabled(m.schalter[i].aktiv);
  }
  quelleText_->setText(qs(m.quelle));
  text_->setPlaceholderText(
      m.textStattFeld.empty() ? QStringLiteral("Text einfügen oder eine Datei öffnen") : QString());
  langerText_->setText(qs(m.textStattFeld));
  langerText_->setVisible(!m.textStattFeld.empty());
  text_->setEnabled(m.bedienbar);
  datei_->setEnabled(m.bedienbar);
  if (!m.datei.empty() && !text_->document()->isEmpty()) {
    const QSignalBlocker b(text_);
    text_->clear();
  }
  if (m.liest && !m.fortschritt) {
    fortschritt_->setRange(0, 0);  // a FIFO: size unknown
  } else {
    fortschritt_->setRange(0, 1000);
    fortschritt_->setValue(m.fortschritt.value_or(0));
  }
  fortschritt_->setEnabled(m.liest);
  abbrechen_->setEnabled(m.abbrechenAktiv);
  if (m.tabellenStand != gezeigterStand_) {
    gezeigterStand_ = m.tabellenStand;
    tabelle_->setRowCount(static_cast<int>(m.zeilen.size()));
    for (std::size_t i = 0; i < m.zeilen.size(); ++i) {
      const int r = static_cast<int>(i);
      tabelle_->setItem(r, 0, new QTableWidgetItem(qs(m.zeilen[i].symbol)));
      for (int s = 1; s <= 2; ++s) {
        auto* z = new QTableWidgetItem(qs(s == 1 ? m.zeilen[i].anzahl : m.zeilen[i].anteil));
        z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tabelle_->setItem(r, s, z);
      }
    }
    ganzBreit(tabelle_);
  }
  summe_->setText(qs(m.summe));
  hinweis_->setText(qs(m.fehler.empty() ? m.hinweis : m.fehler));
  QPalette p = hinweis_->palette();
  p.setColor(QPalette::WindowText,
             m.fehler.empty() ? palette().color(QPalette::WindowText) : QColor(0xB0, 0x00, 0x20));
  hinweis_->setPalette(p);
  uebernehmenKnopf_->setEnabled(m.uebernehmenAktiv);
}

}  // namespace el::qt
