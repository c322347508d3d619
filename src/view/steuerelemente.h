// The controls and menu entries of the main window, and the table that lays them out.
// It names every control, says where it sits and what it shows at start. It does not
// know any toolkit: the Qt window and the headless view both build themselves from it.
//
// Control names are data, spelled exactly as the window defines them (UTF-8). As C++
// identifiers they are spelled with ä -> ae, ö -> oe, ü -> ue, ß -> ss and "(1)" -> "_1":
// `Wertändern` is Ctl::Wertaendern, `Alpha(1)` is Ctl::Alpha_1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace el {

enum class Ctl : std::uint8_t {
  // Controls, in the order of the layout table.
  Text2,
  Text1,
  VScroll4,
  Abweich,
  VScroll3,
  VScroll2,
  Alphawert_1,
  Anzeige,
  Summe_w,
  Wertaendern,
  Wert,
  VScroll1,
  Label12,
  Label11,
  Label10,
  Faktor,
  Label8,
  Label7,
  Label9,
  Alpha_1,
  Label6,
  Label5,
  Label4,
  Label3,
  Label2,
  Uebernehmen,
  Label1,
  // Menu bar, left to right, each top-level entry followed by its sub-entries.
  Eingaben,
  Werte,
  Verteilung,
  Nutzen,
  Spezielle,
  Auffaelligkeit,
  Bongard_Weiss,
  AlphaEntropie,
  Texttemperatur,
  Codierungsart,
  shannon1,
  shannon,
  Lange_Baum,
  Fano,
  Huffmann,
  Huffmann3,
  Feldgroesse,
  Ausgabe,
  Grafik,  // opens the picture window; the logic does nothing on its Click
};
inline constexpr int kAnzahlCtl = static_cast<int>(Ctl::Grafik) + 1;

inline constexpr int index(Ctl c) {
  return static_cast<int>(c);
}

enum class Kind : std::uint8_t { TextBox, Label, ScrollBar, Menu };
enum class Colour : std::uint8_t { None, Cyan, Green, Yellow, LightYellow, Red, ScrollBarSystem };
enum class Align : std::uint8_t { Left, Centre };
enum class Group : std::uint8_t {
  None,
  SymbolCountPanel,  // symbol-count panel: Label3, VScroll1, Wert, Label1; hint Label12
  FactorPanel,       // Faktor, VScroll4, Text1, Label10; hint Label12
  DeviationPanel,    // Label7, VScroll3, Abweich, Label8; hint Label11
  AlphaPanel,        // Alpha(1), VScroll2, Alphawert(1), Label9; hint Label11
  InputGroup,        // Label2, Wertändern, Übernehmen
  ReportGroup,       // Label5, Anzeige, Label6
  UpperHint,         // Label12
  LowerHint,         // Label11
};

// One row of the layout table. Positions and sizes are twips from the top left corner
// of the client area (15 twips make one pixel at 96 dpi).
struct Steuerelement {
  Ctl id{};
  std::string_view name{};  // exactly as the window defines it
  Kind kind{};
  int left = 0, top = 0, width = 0, height = 0;
  std::string_view text{};          // caption (labels, menu entries) or initial text (text boxes)
  int min = 0, max = 0, value = 0;  // scroll bars only
  Colour colour = Colour::None;
  bool border = false;  // labels: single-line frame; text boxes: false means no frame
  Align align = Align::Left;
  double fontPt = 9.75;
  bool readOnly = false;
  bool multiLine = false;
  bool hScroll = false, vScroll = false;  // scroll bars of a text box
  bool button = false;                    // a label that acts as a push button
  Group group = Group::None;
  std::optional<Ctl> parent{};  // menu sub-entries: their top-level entry
  bool shownAtStart = false;
};

// The whole table, indexed by Ctl.
std::span<const Steuerelement, kAnzahlCtl> steuerelemente();
const Steuerelement& steuerelement(Ctl c);

// The control or menu entry of that exact name, if there is one.
std::optional<Ctl> ctlByName(std::string_view name);

// Window: caption "Form1", client area and first position, in twips.
inline constexpr std::string_view kFensterTitel = "Form1";
inline constexpr int kClientWidth = 11100, kClientHeight = 7605;
inline constexpr int kFensterLeft = 2745, kFensterTop = 3360;
inline constexpr int kTwipsPerPixel = 15;

// The credit line of Text2.
inline constexpr std::string_view kCredit = "Entropielabor 2026";

}  // namespace el
