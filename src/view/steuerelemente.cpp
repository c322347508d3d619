#include "view/steuerelemente.h"

namespace el {
namespace {

using enum Ctl;
using K = Kind;
using C = Colour;
using A = Align;
using G = Group;

constexpr Steuerelement textBox(Ctl id, std::string_view name, int l, int t, int w, int h,
                                std::string_view text, G g) {
  Steuerelement s{};
  s.id = id, s.name = name, s.kind = K::TextBox;
  s.left = l, s.top = t, s.width = w, s.height = h, s.text = text, s.group = g;
  s.border = true;
  return s;
}
constexpr Steuerelement label(Ctl id, std::string_view name, int l, int t, int w, int h,
                              std::string_view text, C colour, A align, G g) {
  Steuerelement s{};
  s.id = id, s.name = name, s.kind = K::Label;
  s.left = l, s.top = t, s.width = w, s.height = h, s.text = text, s.group = g;
  s.colour = colour, s.align = align, s.border = true;
  return s;
}
constexpr Steuerelement button(Ctl id, std::string_view name, int l, int t, int w, int h,
                               std::string_view text, C colour, G g) {
  Steuerelement s = label(id, name, l, t, w, h, text, colour, A::Centre, g);
  s.button = true, s.fontPt = 12;
  return s;
}
constexpr Steuerelement scrollBar(Ctl id, std::string_view name, int l, int t, int w, int h,
                                  int min, int max, int value, G g) {
  Steuerelement s{};
  s.id = id, s.name = name, s.kind = K::ScrollBar;
  s.left = l, s.top = t, s.width = w, s.height = h, s.group = g;
  s.min = min, s.max = max, s.value = value;
  return s;
}
constexpr Steuerelement centred12(Steuerelement s) {
  s.align = A::Centre, s.fontPt = 12;
  return s;
}
constexpr Steuerelement menu(Ctl id, std::string_view name, std::string_view caption,
                             std::optional<Ctl> parent, bool shown) {
  Steuerelement s{};
  s.id = id, s.name = name, s.kind = K::Menu;
  s.text = caption, s.parent = parent, s.shownAtStart = shown;
  return s;
}

constexpr std::array<Steuerelement, kAnzahlCtl> makeTable() {
  std::array<Steuerelement, kAnzahlCtl> t{};
  auto put = [&t](Steuerelement s) { t[static_cast<int>(s.id)] = s; };

  Steuerelement text2 = textBox(Text2, "Text2", 6720, 7320, 1815, 255, kCredit, G::None);
  text2.border = false, text2.align = A::Centre, text2.colour = C::ScrollBarSystem;
  text2.shownAtStart = true;
  put(text2);
  put(centred12(textBox(Text1, "Text1", 8880, 960, 855, 375, "0.95", G::FactorPanel)));
  put(scrollBar(VScroll4, "VScroll4", 8640, 960, 255, 2415, 10, 100, 95, G::FactorPanel));
  put(centred12(textBox(Abweich, "Abweich", 8880, 5160, 975, 375, "0.25", G::DeviationPanel)));
  put(scrollBar(VScroll3, "VScroll3", 8640, 5160, 255, 2415, 0, 50, 25, G::DeviationPanel));
  put(scrollBar(VScroll2, "VScroll2", 9840, 5160, 255, 2415, -20, 20, 8, G::AlphaPanel));
  Steuerelement alphawert = centred12(
      textBox(Alphawert_1, "Alphawert(1)", 10080, 5160, 975, 360, "6.0395", G::AlphaPanel));
  alphawert.readOnly = true;
  put(alphawert);
  Steuerelement anzeige =
      textBox(Anzeige, "Anzeige", 2640, 840, 4575, 6375, "Anzeige", G::ReportGroup);
  anzeige.multiLine = true, anzeige.hScroll = true, anzeige.vScroll = true;
  put(anzeige);
  Steuerelement summe = textBox(Summe_w, "Summe_w", 0, 6840, 2655, 375, "Summe", G::None);
  summe.align = A::Centre;
  put(summe);
  Steuerelement eingabe = textBox(Wertaendern, "Wertändern", 0, 840, 2655, 5655,
                                  "Eingabe,  Änderung\r\n", G::InputGroup);
  eingabe.multiLine = true, eingabe.vScroll = true;
  put(eingabe);
  Steuerelement wert =
      centred12(textBox(Wert, "Wert", 9960, 960, 975, 360, "10", G::SymbolCountPanel));
  wert.readOnly = true;
  put(wert);
  put(scrollBar(VScroll1, "VScroll1", 9720, 960, 255, 2415, 1, 255, 10, G::SymbolCountPanel));
  put(label(Label12, "Label12", 8640, 0, 2295, 615, "Nach Änderung erneut Eingabe aufrufen",
            C::LightYellow, A::Centre, G::UpperHint));
  put(label(Label11, "Label11", 8640, 4200, 2415, 615, "Wert  wird automatisch übernommen",
            C::Yellow, A::Centre, G::LowerHint));
  put(button(Label10, "Label10", 8880, 3000, 855, 375, "Ende", C::Cyan, G::FactorPanel));
  put(label(Faktor, "Faktor", 8640, 600, 1095, 375, "Faktor", C::Green, A::Centre, G::FactorPanel));
  put(button(Label8, "Label8", 8880, 7200, 975, 375, "Ende", C::Cyan, G::DeviationPanel));
  put(label(Label7, "Label7", 8640, 4800, 1215, 375, "Abweichung", C::Green, A::Centre,
            G::DeviationPanel));
  put(button(Label9, "Label9", 10080, 7200, 975, 375, "Ende", C::Cyan, G::AlphaPanel));
  put(label(Alpha_1, "Alpha(1)", 9840, 4800, 1215, 375, "Alpha", C::Green, A::Centre,
            G::AlphaPanel));
  put(button(Label6, "Label6", 3720, 7200, 2535, 375, "Ausblenden", C::Cyan, G::ReportGroup));
  put(label(Label5, "Label5", 2640, 480, 4575, 375,
            "Zeichen |Wahrscheinl.|    x*ld(x)     | Auffälligkeit", C::Green, A::Left,
            G::ReportGroup));
  put(button(Label4, "Label4", 0, 7200, 2655, 375, "Beenden", C::Cyan, G::None));
  put(label(Label3, "Label3", 9720, 600, 1215, 375, "Zeichenzahl", C::Green, A::Left,
            G::SymbolCountPanel));
  put(label(Label2, "Label2", 0, 480, 2655, 375, "Zeichen | Wahrscheinlichkeit", C::Green, A::Left,
            G::InputGroup));
  put(button(Uebernehmen, "Übernehmen", 0, 6480, 2655, 375, "Übernehmen", C::Red, G::InputGroup));
  put(button(Label1, "Label1", 9960, 3000, 975, 375, "Ende", C::Cyan, G::SymbolCountPanel));

  put(menu(Eingaben, "Eingaben", "Eingaben", std::nullopt, true));
  put(menu(Werte, "Werte", "Werte", Eingaben, true));
  put(menu(Verteilung, "Verteilung", "Verteilung", Eingaben, true));
  put(menu(Nutzen, "Nutzen", "Nutzen", Eingaben, true));
  put(menu(Spezielle, "Spezielle", "Spezielle", std::nullopt, false));
  put(menu(Auffaelligkeit, "Auffälligkeit", "Auffälligkeit", Spezielle, true));
  put(menu(Bongard_Weiss, "Bongard_Weiß", "Bongard_Weiß", Spezielle, true));
  put(menu(AlphaEntropie, "AlphaEntropie", "Alpha-Entropie", Spezielle, true));
  put(menu(Texttemperatur, "Texttemperatur", "Texttemperatur", Spezielle, true));
  put(menu(Codierungsart, "Codierungsart", "Codierungsart", std::nullopt, false));
  put(menu(shannon1, "shannon1", "shannon1", Codierungsart, true));
  put(menu(shannon, "shannon", "Shannon", Codierungsart, true));
  put(menu(Lange_Baum, "Lange_Baum", "langer Baum", Codierungsart, true));
  put(menu(Fano, "Fano", "Fano", Codierungsart, true));
  put(menu(Huffmann, "Huffmann", "Huffmann", Codierungsart, true));
  put(menu(Huffmann3, "Huffmann3", "huffmann 3", Codierungsart, true));
  put(menu(Feldgroesse, "Feldgröße", "Zeichenzahl", std::nullopt, true));
  put(menu(Ausgabe, "Ausgabe", "Ausgabe", std::nullopt, false));
  put(menu(Grafik, "Grafik", "Grafik", std::nullopt, false));
  return t;
}

constexpr std::array<Steuerelement, kAnzahlCtl> kTable = makeTable();

// Every row must have been put at its own index.
constexpr bool tableComplete() {
  for (int i = 0; i < kAnzahlCtl; ++i) {
    if (static_cast<int>(kTable[i].id) != i || kTable[i].name.empty()) return false;
  }
  return true;
}
static_assert(tableComplete(), "every control needs its row in the layout table");

}  // namespace

std::span<const Steuerelement, kAnzahlCtl> steuerelemente() {
  return kTable;
}

const Steuerelement& steuerelement(Ctl c) {
  return kTable[index(c)];
}

std::optional<Ctl> ctlByName(std::string_view name) {
  for (const Steuerelement& s : kTable) {
    if (s.name == name) return s.id;
  }
  return std::nullopt;
}

}  // namespace el
