// entropielabor: the main window. The command line is read before the toolkit touches
// any display, so --help, --version and a usage error are answered whatever DISPLAY or
// WAYLAND_DISPLAY name; a normal start without a display says so and points to the
// headless driver instead of letting the toolkit abort.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "qt/grafik_anschluss.h"
#include "qt/programm.h"
#include "qt/qt_view.h"
#include "qt/qt_window.h"
#include "version.h"
#include "window/hauptfenster.h"

namespace {

// The help text (German, like the window). The manual pages in man/ are checked against it.
constexpr char kHilfe[] =
    "Aufruf: entropielabor [OPTION]...\n"
    "Lehrprogramm zur Informationstheorie: Entropie, besondere Maße und Quellcodes einer\n"
    "Verteilung von bis zu 256 Zeichen. Das Programm braucht eine Anzeige; Sitzungen ohne\n"
    "Anzeige führt entropielabor-skript aus.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help          diese Hilfe zeigen und beenden\n"
    "      --help-all      diese Hilfe und die Optionen von Qt zeigen und beenden\n"
    "  -v, --version       die Version zeigen und beenden\n"
    "\n"
    "Im Fenster öffnet F1 das Handbuch.\n";

// Qt's own options of a widget application: name, whether a value follows, and what it
// does. The toolkit takes them from the command line; they are known here so that the
// command line can be checked before the toolkit starts.
struct QtOption {
  const char* name;
  const char* wert;  // the value's name, or nullptr for a switch
  const char* text;
};
constexpr QtOption kQtOptionen[] = {
    {"platform", "NAME", "die Plattform-Erweiterung (xcb, wayland, offscreen, ...)"},
    {"platformpluginpath", "PFAD", "weitere Verzeichnisse mit Plattform-Erweiterungen"},
    {"platformtheme", "NAME", "das Plattform-Thema"},
    {"plugin", "NAME", "eine weitere Erweiterung laden"},
    {"qmljsdebugger", "WERT", "den QML-Debugger einschalten"},
    {"qwindowgeometry", "GEOMETRIE", "Lage und Größe des ersten Fensters"},
    {"geometry", "GEOMETRIE", "wie -qwindowgeometry (X11)"},
    {"qwindowicon", "DATEI", "das Symbol der Fenster"},
    {"icon", "DATEI", "wie -qwindowicon (X11)"},
    {"qwindowtitle", "TITEL", "der Titel des ersten Fensters"},
    {"title", "TITEL", "wie -qwindowtitle (X11)"},
    {"display", "ANZEIGE", "die X11-Anzeige (statt DISPLAY)"},
    {"name", "NAME", "der Ressourcenname der Fenster (X11)"},
    {"session", "SITZUNG", "eine gespeicherte Sitzung wiederherstellen"},
    {"style", "STIL", "der Stil der Bedienelemente (Fusion, Windows, ...)"},
    {"stylesheet", "DATEI", "ein Qt-Stylesheet anwenden"},
    {"reverse", nullptr, "die Anordnung von rechts nach links"},
    {"widgetcount", nullptr, "beim Beenden die Zahl der Bedienelemente melden"},
    {"nograb", nullptr, "Maus und Tastatur nie exklusiv fangen (X11)"},
    {"dograb", nullptr, "Maus und Tastatur fangen, auch im Debugger (X11)"},
    {"sync", nullptr, "X11 synchron ansprechen (zur Fehlersuche)"},
};

std::string hilfeAlle() {
  std::string t = kHilfe;
  t += "\nOptionen von Qt (auch mit zwei Strichen):\n";
  for (const QtOption& o : kQtOptionen) {
    std::string links = std::string("  -") + o.name;
    if (o.wert) links += std::string(" ") + o.wert;
    links.resize(std::max<std::size_t>(links.size() + 2, 30), ' ');
    t += links + o.text + "\n";
  }
  return t;
}

int ausgeben(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "entropielabor: Schreiben fehlgeschlagen: %s\n", std::strerror(errno));
    return 3;
  }
  return 0;
}

int aufruffehler(const QString& meldung) {
  std::fprintf(stderr, "entropielabor: %s (siehe --help)\n", meldung.toLocal8Bit().constData());
  return 2;
}

// Reads the command line as given, Qt's own options included. Returns the exit status
// when the program is done (--help, --version, a usage error), nothing when the window
// is to open. Needs no application object.
std::optional<int> befehlszeile(int argc, char** argv) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  // Qt's options are spelled with one dash ("-style fusion").
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption hilfeAlle(QStringLiteral("help-all"));
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOptions({hilfe, hilfeAlle, version});
  for (const QtOption& o : kQtOptionen) {
    parser.addOption(o.wert ? QCommandLineOption(QString::fromLatin1(o.name), QString(),
                                                 QString::fromLatin1(o.wert))
                            : QCommandLineOption(QString::fromLatin1(o.name)));
  }
  if (!parser.parse(argumente)) {
    if (!parser.unknownOptionNames().isEmpty()) {
      return aufruffehler(
          QStringLiteral("unbekannte Option '%1'").arg(parser.unknownOptionNames().first()));
    }
    // The only other failure: an option that takes a value stands last.
    return aufruffehler(QStringLiteral("einer Option fehlt ihr Wert"));
  }
  if (parser.isSet(hilfe)) return ausgeben(kHilfe);
  if (parser.isSet(hilfeAlle)) return ausgeben(::hilfeAlle());
  if (parser.isSet(version)) return ausgeben(std::string("entropielabor ") + el::kVersion + "\n");
  if (!parser.positionalArguments().isEmpty()) {
    return aufruffehler(
        QStringLiteral("unerwartetes Argument '%1'").arg(parser.positionalArguments().first()));
  }
  return std::nullopt;
}

bool gesetzt(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

// A display is named by the environment or by Qt's own -platform option.
bool anzeigeGenannt(int argc, char** argv) {
  if (gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY") || gesetzt("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return true;
  }
  return false;
}

// While the toolkit connects to the display, a display that is named but cannot be
// reached ends in a fatal message and abort(). This handler turns that into one line and
// exit status 1, like a start without any display.
void startMeldung(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return;
  }
  std::fprintf(stderr,
               "entropielabor: die Anzeige ist nicht erreichbar (%s); Sitzungen ohne Fenster "
               "führt entropielabor-skript aus\n",
               text.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = befehlszeile(argc, argv)) return *status;
  if (!anzeigeGenannt(argc, argv)) {
    std::fputs(
        "entropielabor: keine Anzeige gefunden (DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM "
        "sind leer); Sitzungen ohne Fenster führt entropielabor-skript aus\n",
        stderr);
    return 1;
  }

  el::qt::programmVorbereiten();
  const QtMessageHandler vorher = qInstallMessageHandler(startMeldung);
  QApplication app(argc, argv);
  qInstallMessageHandler(vorher);
  el::qt::programmEinrichten(app);

  el::qt::QtWindow fenster;
  el::qt::QtView view(fenster);
  el::Hauptfenster logik(view);
  fenster.setEventSink(&logik);
  el::qt::GrafikAnschluss grafik(logik, fenster);  // created on the menu entry "Grafik"
  QApplication::setWindowIcon(fenster.windowIcon());
  fenster.show();
  return QApplication::exec();
}
