// Runs every GUI test class in one application; fails when any of them fails. With
// EL_GUI_NUR=layout it runs the layout check alone.
#include <QApplication>
#include <QTest>

#include "gui/gui_tests.h"
#include "qt/programm.h"

int main(int argc, char** argv) {
  el::qt::programmVorbereiten();
  QApplication app(argc, argv);
  // Qt's own texts in German, as in the program.
  if (!el::qt::programmEinrichten(app)) return 1;
  int fehler = 0;
  // The layout check runs alone, in a process of its own for each screen.
  if (qEnvironmentVariable("EL_GUI_NUR") == QStringLiteral("layout")) {
    std::unique_ptr<QObject> t = el::test::layoutTest();
    return QTest::qExec(t.get(), argc, argv) == 0 ? 0 : 1;
  }
  for (auto* make :
       {el::test::startzustandTest, el::test::bedienungTest, el::test::paritaetTest,
        el::test::grafikTest, el::test::grafikParitaetTest, el::test::fokusTest,
        el::test::berichtSpaltenTest, el::test::einfuegenTest, el::test::veroeffentlichungTest,
        el::test::kanalseiteTest, el::test::handbuchTest, el::test::lektionTest}) {
    std::unique_ptr<QObject> t = make();
    fehler += QTest::qExec(t.get(), argc, argv) != 0;
  }
  return fehler == 0 ? 0 : 1;
}
