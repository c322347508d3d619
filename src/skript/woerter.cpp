#include "skript/woerter.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace el {

bool istTrenner(char c) {
  return c == ' ' || c == '\t';
}

std::vector<Wort> woerter(std::string_view z, std::size_t hoechstens) {
  std::vector<Wort> w;
  std::size_t i = 0;
  while (i < z.size() && w.size() < hoechstens) {
    while (i < z.size() && istTrenner(z[i])) ++i;
    if (i == z.size()) break;
    const std::size_t anfang = i;
    while (i < z.size() && !istTrenner(z[i])) ++i;
    std::size_t naechstes = i;
    while (naechstes < z.size() && istTrenner(z[naechstes])) ++naechstes;
    w.push_back({z.substr(anfang, i - anfang), z.substr(naechstes)});
  }
  return w;
}

std::string_view naechstesWort(std::string_view& rest) {
  std::size_t i = 0;
  while (i < rest.size() && !istTrenner(rest[i])) ++i;
  const std::string_view w = rest.substr(0, i);
  while (i < rest.size() && istTrenner(rest[i])) ++i;
  rest.remove_prefix(i);
  return w;
}

std::optional<std::string> jsonText(std::string_view rest) {
  if (rest.empty() || rest.front() != '"') return std::nullopt;
  const auto j = nlohmann::ordered_json::parse(rest.begin(), rest.end(), nullptr,
                                               /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_string()) return std::nullopt;
  return j.get<std::string>();
}

std::pair<std::string_view, std::string_view> literalUndRest(std::string_view z) {
  if (z.empty() || z.front() != '"') return {z, {}};
  std::size_t i = 1;
  while (i < z.size() && z[i] != '"') i += z[i] == '\\' ? 2 : 1;
  if (i >= z.size()) return {z, {}};
  std::size_t j = i + 1;
  while (j < z.size() && istTrenner(z[j])) ++j;
  return {z.substr(0, i + 1), z.substr(j)};
}

std::optional<std::uint64_t> ziffernZahl(std::string_view w) {
  // from_chars takes no sign for an unsigned type; a leading '+' or '-' is refused here.
  if (w.empty() || w.front() < '0' || w.front() > '9') return std::nullopt;
  std::uint64_t n = 0;
  const auto [ende, fehler] = std::from_chars(w.data(), w.data() + w.size(), n);
  if (ende != w.data() + w.size()) return std::nullopt;
  if (fehler == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
  return n;
}

std::optional<std::uint64_t> ziffernZahl(std::string_view w, std::uint64_t hoechstens) {
  const std::optional<std::uint64_t> n = ziffernZahl(w);
  if (!n || *n > hoechstens) return std::nullopt;
  return n;
}

std::optional<long long> ganzeZahl(std::string_view w) {
  bool negativ = false;
  if (!w.empty() && (w.front() == '+' || w.front() == '-')) {
    negativ = w.front() == '-';
    w.remove_prefix(1);
  }
  const std::optional<std::uint64_t> n = ziffernZahl(w);
  if (!n) return std::nullopt;
  const long long betrag =
      *n >= static_cast<std::uint64_t>(kGanzGrenze) ? kGanzGrenze : static_cast<long long>(*n);
  return negativ ? -betrag : betrag;
}

}  // namespace el
