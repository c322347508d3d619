/*
 * Pasted text goes first to the owner's callback; the pane inserts it only when refused.
 */
#include "qt/text_feld.h"

#include <QMimeData>

namespace el::qt {

void TextFeld::insertFromMimeData(const QMimeData* quelle) {
  if (einfuegen_ && quelle != nullptr && quelle->hasText() && einfuegen_(quelle->text())) return;
  QPlainTextEdit::insertFromMimeData(quelle);
}

}  // namespace el::qt
