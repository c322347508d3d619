// What the window program sets up around its QApplication: its names (application name,
// version, desktop entry), which a desktop uses to match windows to the launcher, and
// Qt's own German translation for the toolkit's texts (file dialogs, context menus).
#pragma once

class QCoreApplication;

namespace el::qt {

// Before the QApplication is constructed: application name, version and the desktop
// entry's id. The window class (WM_CLASS) on X11 is the application name, and the
// desktop entry names it as StartupWMClass; on Wayland the app id is the desktop id.
void programmVorbereiten();

// After the QApplication is constructed: loads Qt's German translation (qtbase_de from
// Qt's translation directory). Returns false when it cannot be found; the toolkit's own
// texts are then English, everything else stays German.
bool programmEinrichten(QCoreApplication& app);

}  // namespace el::qt
