#include "text/konvertierung.h"

namespace el {

// Placeholders until the conversions land.
std::string strForm(float) {
  return {};
}
std::string strForm(double) {
  return {};
}
std::string strForm(int x) {
  return (x >= 0 ? " " : "") + std::to_string(x);
}
std::string strForm(Fest4) {
  return {};
}
std::string maskForm(float, int) {
  return {};
}
double val(std::string_view) {
  return 0;
}
std::size_t find(std::size_t, std::string_view, std::string_view) {
  return 0;
}
std::string mid(std::string_view, std::size_t, std::size_t) {
  return {};
}
long long roundHalfEven(double) {
  return 0;
}
long long truncate(double) {
  return 0;
}

}  // namespace el
