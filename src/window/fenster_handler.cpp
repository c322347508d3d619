#include "window/fenster_handler.h"

#include "input/annahme.h"
#include "text/konvertierung.h"
#include "view/hinweis.h"

namespace el {

void Uebernehmen_Click(Sitzung& s, View& v) {
  const Annahme a = annehmen(s, v.text(Ctl::Wertaendern));

  if (a.stopZeile) {
    int zeile = *a.stopZeile;
    if (zeile == 0) {
      // Stop row 0 (a first line that alone brings the sum to 1) lies below the bar's
      // range: the bar goes to its minimum, 1, and the panel opens as for any stop row.
      zeile = steuerelement(Ctl::VScroll1).min;
    }
    // Setting a different value runs the Change of VScroll1, which writes Wert.
    v.setValue(Ctl::VScroll1, zeile);
    Feldgroesse_Click(s, v);
  }
  v.setText(Ctl::Wertaendern, a.echo);
  // Once shown, "Beenden" stays until its own Click hides it.
  if (a.summeIstEins) v.show(Ctl::Label4);
  v.show(Ctl::Summe_w);
  v.setText(Ctl::Summe_w, a.summe);
}

void Feldgroesse_Click(Sitzung&, View& v) {
  v.show(Ctl::Label12);
  v.show(Ctl::Label3);
  v.show(Ctl::Label1);
  v.show(Ctl::VScroll1);
  v.show(Ctl::Wert);
}

void Label1_Click(Sitzung&, View& v) {
  v.hide(Ctl::Label1);
  v.hide(Ctl::Label3);
  v.hide(Ctl::VScroll1);
  v.hide(Ctl::Wert);
  // Label12 stays while the factor panel is open.
  hinweisNachPanel(v, Ctl::Label12, Ctl::Label10);
}

void VScroll1_Change(Sitzung&, View& v) {
  v.show(Ctl::VScroll1);
  v.show(Ctl::Wert);
  v.setText(Ctl::Wert, strForm(v.value(Ctl::VScroll1)));
}

void Label6_Click(Sitzung&, View& v) {
  // The report group and the input group; Summe_w, Label4, panels and hints stay.
  v.hide(Ctl::Anzeige);
  v.hide(Ctl::Label5);
  v.hide(Ctl::Label2);
  v.hide(Ctl::Label6);
  v.hide(Ctl::Wertaendern);
  v.hide(Ctl::Uebernehmen);
}

}  // namespace el
