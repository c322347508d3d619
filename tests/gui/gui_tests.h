// The test classes of the GUI tests, run one after the other by gui_main.cpp.
#pragma once

#include <QObject>
#include <memory>

namespace el::test {

std::unique_ptr<QObject> startzustandTest();
std::unique_ptr<QObject> bedienungTest();
std::unique_ptr<QObject> paritaetTest();
std::unique_ptr<QObject> grafikTest();
std::unique_ptr<QObject> grafikParitaetTest();
std::unique_ptr<QObject> fokusTest();
std::unique_ptr<QObject> berichtSpaltenTest();
std::unique_ptr<QObject> einfuegenTest();
std::unique_ptr<QObject> veroeffentlichungTest();
std::unique_ptr<QObject> kanalseiteTest();
std::unique_ptr<QObject> handbuchTest();
std::unique_ptr<QObject> lektionTest();
// Run alone, once per screen (EL_GUI_NUR=layout), not in the plain run.
std::unique_ptr<QObject> layoutTest();

}  // namespace el::test
