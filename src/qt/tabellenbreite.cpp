/*
 * Sizes and sets up the read-only tables of the pages: ganzBreit adds each shown column's widest
 * text, the frame, the row header and the scroll bar into a minimum width, and neueTabelle builds
 * the compact table.
 */
#include "qt/tabellenbreite.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace el::qt {

void ganzBreit(QTableWidget* t) {
  int breite = 2 * t->frameWidth();
  const QHeaderView* kopf = t->horizontalHeader();
  const QFontMetrics fm(t->font());
  // A cell's text and the item view's margins around it.
  const int rand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 2;
  for (int c = 0; c < t->columnCount(); ++c) {
    if (t->isColumnHidden(c)) continue;
    // A column is never narrower than its heading; empty cells have no item and are skipped.
    int spalte = kopf->sectionSizeHint(c);
    for (int r = 0; r < t->rowCount(); ++r) {
      if (const QTableWidgetItem* i = t->item(r, c)) {
        spalte = std::max(spalte, fm.horizontalAdvance(i->text()) + rand);
      }
    }
    breite += spalte;
  }
  if (t->verticalHeader()->isVisible()) breite += t->verticalHeader()->sizeHint().width();
  // Room is kept whenever the bar may appear, even if it is hidden now.
  if (t->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
    breite += t->verticalScrollBar()->sizeHint().width();
  }
  // Reads the cells as they are now, so it must be called again after the contents change.
  t->setMinimumWidth(breite);
}

QTableWidget* neueTabelle(QWidget* parent) {
  auto* t = new QTableWidget(parent);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->verticalHeader()->hide();
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

}  // namespace el::qt
