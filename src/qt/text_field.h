// A plain text pane that offers each paste to its owner first, so that a text too long
// to lay out quickly need not go into the pane.
#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace el::qt {

class TextField final : public QPlainTextEdit {
  Q_OBJECT

 public:
  using QPlainTextEdit::QPlainTextEdit;
  // Gets the pasted text; returns true when it took it (the pane then stays as it is).
  void beiEinfuegen(std::function<bool(const QString&)> f) { einfuegen_ = std::move(f); }

 protected:
  void insertFromMimeData(const QMimeData* quelle) override;

 private:
  std::function<bool(const QString&)> einfuegen_;
};

}  // namespace el::qt
