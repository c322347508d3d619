// Built-in sample texts of free prose and verse, German and English, so that the page
// works at once. All are in the public domain; each names its source.
#pragma once

#include <string>
#include <vector>

namespace el::gedaechtnis {

struct Beispieltext {
  std::string name;    // as the user sees it
  std::string quelle;  // author, work, year and licence, as the user sees it
  std::string text;
};

// German, then English.
const std::vector<Beispieltext>& beispieltexte();

}  // namespace el::gedaechtnis
