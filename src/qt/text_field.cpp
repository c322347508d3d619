/*
 * A paste without a callback, without text, or refused by the callback lands in the pane.
 */
#include "qt/text_field.h"

#include <QMimeData>

namespace el::qt {

void TextField::insertFromMimeData(const QMimeData* quelle) {
  if (einfuegen_ && quelle != nullptr && quelle->hasText() && einfuegen_(quelle->text())) return;
  QPlainTextEdit::insertFromMimeData(quelle);
}

}  // namespace el::qt
