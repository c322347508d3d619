#include "qt/programm.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "version.h"

namespace el::qt {

void programmVorbereiten() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgrammName));
  // The settings (recent lessons, folders, window places) go to
  // ~/.config/entropielabor/entropielabor.conf.
  QCoreApplication::setOrganizationName(QString::fromLatin1(kProgrammName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAnwendungsId));
}

bool programmEinrichten(QCoreApplication& app) {
  auto* qtDeutsch = new QTranslator(&app);
  if (!qtDeutsch->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qtDeutsch;
    return false;
  }
  return QCoreApplication::installTranslator(qtDeutsch);
}

}  // namespace el::qt
