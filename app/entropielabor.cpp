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

#include "qt/lektionsprogramm.h"
#include "qt/programm.h"
#include "qt/seitenexport.h"
#include "version.h"

namespace {

// The help text (German, like the window). The manual pages in man/ are checked against it.
constexpr char kHilfe[] =
    "Aufruf: entropielabor [OPTION]... [SITZUNG]\n"
    "Lehrprogramm zur Informationstheorie: Entropie, besondere Maße und Quellcodes einer\n"
    "Verteilung von bis zu 256 Zeichen. Das Programm braucht eine Anzeige; Sitzungen ohne\n"
    "Anzeige führt entropielabor-skript aus. SITZUNG ist eine gespeicherte Sitzung\n"
    "(.entropie), die beim Start abgespielt wird.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help          diese Hilfe zeigen und beenden\n"
    "      --help-all      diese Hilfe und die Optionen von Qt zeigen und beenden\n"
    "  -v, --version       die Version zeigen und beenden\n"
    "      --bild SEITE DATEI SITZUNG\n"
    "                      die SITZUNG ohne Anzeige abspielen und das Bild der Seite SEITE\n"
    "                      des Fensters Grafik (Verteilung, Codebaum, Erweiterung,\n"
    "                      Kompression, Gedächtnis, Kanal) in DATEI schreiben: PNG, SVG\n"
    "                      oder PDF nach der Endung\n"
    "      --tabelle TABELLE DATEI SITZUNG\n"
    "                      die SITZUNG ohne Anzeige abspielen und die TABELLE (Bericht,\n"
    "                      Echo, Erweiterung, Kompression, Gedächtnis, Kanal) als CSV in\n"
    "                      DATEI schreiben\n"
    "\n"
    "Status bei --bild und --tabelle: 0 geschrieben, 1 eine Zeile der Sitzung abgelehnt\n"
    "oder die Datei nicht geschrieben, 2 ein Aufruffehler oder eine unbekannte Seite.\n"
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
// What the command line asks for: the window (with a lesson to open, or none), or a
// picture or table of a lesson written without a display.
struct Auftrag {
  enum class Art { Fenster, Bild, Tabelle } art = Art::Fenster;
  QString lektion;
  QString was;    // the page or table
  QString datei;  // where it goes
};

std::optional<int> befehlszeile(int argc, char** argv, Auftrag& auftrag) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  // Qt's options are spelled with one dash ("-style fusion").
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption hilfeAlle(QStringLiteral("help-all"));
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption bild(QStringLiteral("bild"), QString(), QStringLiteral("SEITE"));
  const QCommandLineOption tabelle(QStringLiteral("tabelle"), QString(), QStringLiteral("TABELLE"));
  parser.addOptions({hilfe, hilfeAlle, version, bild, tabelle});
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
  const QStringList argumenteSonst = parser.positionalArguments();
  if (parser.isSet(bild) || parser.isSet(tabelle)) {
    if (parser.isSet(bild) && parser.isSet(tabelle)) {
      return aufruffehler(QStringLiteral("--bild und --tabelle schließen einander aus"));
    }
    if (argumenteSonst.size() != 2) {
      return aufruffehler(QStringLiteral("nach --bild oder --tabelle folgen DATEI und SITZUNG"));
    }
    auftrag.art = parser.isSet(bild) ? Auftrag::Art::Bild : Auftrag::Art::Tabelle;
    auftrag.was = parser.value(parser.isSet(bild) ? bild : tabelle);
    auftrag.datei = argumenteSonst.at(0);
    auftrag.lektion = argumenteSonst.at(1);
    return std::nullopt;
  }
  // One lesson to open at most.
  if (argumenteSonst.size() > 1) {
    return aufruffehler(QStringLiteral("unerwartetes Argument '%1'").arg(argumenteSonst.at(1)));
  }
  if (!argumenteSonst.isEmpty()) auftrag.lektion = argumenteSonst.first();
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

int fehler(const QString& text, int status) {
  std::fprintf(stderr, "entropielabor: %s\n", text.toLocal8Bit().constData());
  return status;
}

// --bild and --tabelle: the lesson replayed in a window nobody sees, on the offscreen
// platform whatever the environment names, and the page or table written.
int ohneAnzeige(int argc, char** argv, const Auftrag& a) {
  const bool bild = a.art == Auftrag::Art::Bild;
  if (bild && (!el::qt::seiteAusName(a.was) ||
               *el::qt::seiteAusName(a.was) == el::grafik::Seite::Nachricht)) {
    return fehler(QStringLiteral("eine Seite mit Bild '%1' gibt es nicht (Verteilung, Codebaum, "
                                 "Erweiterung, Kompression, Gedächtnis, Kanal)")
                      .arg(a.was),
                  2);
  }
  if (!bild && !el::qt::tabellenNamen().contains(a.was)) {
    return fehler(QStringLiteral("eine Tabelle '%1' gibt es nicht (%2)")
                      .arg(a.was, el::qt::tabellenNamen().join(QStringLiteral(", "))),
                  2);
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's notes (what it does not support) are no business of a
  // worksheet's maker; real errors are still said.
  qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtCriticalMsg || typ == QtFatalMsg) {
      std::fprintf(stderr, "entropielabor: %s\n", text.toLocal8Bit().constData());
    }
  });
  el::qt::programmVorbereiten();
  QApplication app(argc, argv);
  el::qt::programmEinrichten(app);
  el::qt::Lektionsprogramm programm;
  QString grund;
  if (!programm.oeffnen(a.lektion, /*melden=*/false, &grund)) {
    return fehler(
        QStringLiteral("die Sitzung '%1' lässt sich nicht abspielen: %2").arg(a.lektion, grund), 1);
  }
  grund = bild ? el::qt::bildSchreiben(programm.aktiv(), *el::qt::seiteAusName(a.was), a.datei)
               : el::qt::tabelleSchreiben(programm.aktiv(), a.was, a.datei);
  if (!grund.isEmpty()) return fehler(grund, 1);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Auftrag auftrag;
  if (const std::optional<int> status = befehlszeile(argc, argv, auftrag)) return *status;
  if (auftrag.art != Auftrag::Art::Fenster) return ohneAnzeige(argc, argv, auftrag);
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

  // The main window, its picture window (created on the menu entry "Grafik") and the
  // menu "Sitzung"; opening a lesson replaces the window.
  el::qt::Lektionsprogramm programm;
  QApplication::setWindowIcon(programm.aktiv().fenster.windowIcon());
  programm.aktiv().fenster.show();
  if (!auftrag.lektion.isEmpty()) programm.oeffnen(auftrag.lektion);
  return QApplication::exec();
}
