// The page "Kanal" as plain data, upper half: the channel with its matrix, the information
// figures of the input as the diagram of two overlapping areas shows them, the capacity
// with its achieving input, the closed form and the curve of C against the preset's
// parameter with the current point, and the state of the buttons. The page only paints
// this; the entry lines for "Als Liste übernehmen" go through the main window's own
// event way (eingebenUndAnnehmen in src/window).
// Cost: one capacity run (see kapazitaet.h) and O(M · K) for the rest.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kanal/information.h"
#include "kanal/kanal.h"
#include "kanal/kapazitaet.h"
#include "state/sitzung.h"

namespace el::kanal {

// The input distribution: the current list when it has as many symbols as the channel has
// inputs (in list order, its symbols naming the inputs), else uniform over x1 … xM.
struct Eingabe {
  std::vector<double> p;
  std::vector<std::string> namen;
  bool ausListe = false;
  bool operator==(const Eingabe&) const = default;
};
Eingabe eingabe(const Kanal& k, const Sitzung& s);

// One area of the diagram: H(X|Y) (left only), I(X;Y) (the overlap), H(Y|X) (right
// only), and the whole areas H(X), H(Y), H(X,Y) as labels around them.
struct Flaeche {
  std::string name;  // "H(X|Y)", "I(X;Y)", ...
  double wert = 0;   // bits
  std::string text;  // "I(X;Y) = 0.5001 bit"
  bool operator==(const Flaeche&) const = default;
};

struct Kanalbild {
  std::string titel;                        // name(k)
  std::vector<std::vector<double>> matrix;  // P(y|x)
  Eingabe eingabe;
  std::string eingabeHinweis;  // why the input is uniform; empty when it is the list
  Information info;
  // The diagram: left circle H(X), right circle H(Y), their overlap I(X;Y).
  std::vector<Flaeche> flaechen;  // H(X|Y), I(X;Y), H(Y|X), H(X), H(Y), H(X,Y)
  Kapazitaet kapazitaet;
  // "C = 0.5000822 bit (Blahut–Arimoto, 23 Schritte)", or "(zwei Eingänge: …)"
  std::string kapazitaetText;
  std::optional<double> geschlossen;
  std::string geschlossenText;  // "1 − h(p) = 0.5000822 bit"; empty for a matrix
  std::string verteilungText;   // "p(x) = 0.5000, 0.5000"
  // The curve of C against the parameter, on 0 … 1 by 0 … yBis, with the current point.
  std::vector<Kurvenpunkt> kurve;
  std::string achse;  // "p", "ε"; empty without a curve
  double yBis = 1;
  std::optional<Kurvenpunkt> punkt;
  // "Als Liste übernehmen": only when the achieving input has a positive probability.
  bool uebernehmenAn = false;
  bool operator==(const Kanalbild&) const = default;
};

Kanalbild kanalbild(const Kanal& k, const Sitzung& s);
// The same with the channel's capacity already computed (kapazitaet(k)), so that a
// changed list does not run the iteration again.
Kanalbild kanalbild(const Kanal& k, const Sitzung& s, const Kapazitaet& c);

// The entry lines that make the capacity-achieving input the current list (the input names
// of the picture as symbols), written by the exact-sum writer so that the acceptance takes
// them with "Summe =  1". Inputs of probability 0 are written with the value 0 and so not
// listed.
std::string kapazitaetsZeilen(const Kanalbild& b);

}  // namespace el::kanal
