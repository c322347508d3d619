// entropielabor-skript: runs a session of window commands without a display.
#include <fstream>
#include <iostream>

#include "window/skript.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: entropielabor-skript [FILE]\n";
    return 2;
  }
  if (argc == 2) {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
      std::cerr << "entropielabor-skript: cannot read " << argv[1] << "\n";
      return 2;
    }
    return el::skriptAusfuehren(in, std::cout);
  }
  return el::skriptAusfuehren(std::cin, std::cout);
}
