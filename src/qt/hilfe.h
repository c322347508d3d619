// The menu "Hilfe" that the main window adds after the menus of its layout table:
// "Handbuch" (F1) shows the handbook built into the program, "Über Entropielabor" the
// version, the licence and the libraries. Also the window-wide Ctrl+Q, which ends the
// program. None of these reaches the logic: they show texts and close windows.
#pragma once

#include <QSet>

class QMainWindow;
class QMenu;
class QTextBrowser;
class QWidget;

namespace el::qt {

// Adds the menu to the window's menu bar (its mnemonic a letter not in `belegt`) and
// Ctrl+Q to the window. Returns the menu.
QMenu* hilfeMenuEinrichten(QMainWindow& fenster, QSet<QChar>& belegt);

// The handbook window, created on first use and kept; `eltern` owns it.
QTextBrowser* handbuchZeigen(QWidget& eltern);

// The text of "Über Entropielabor" (rich text).
QString ueberText();

}  // namespace el::qt
