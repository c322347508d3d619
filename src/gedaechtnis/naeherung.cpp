#include "gedaechtnis/naeherung.h"

#include <algorithm>
#include <span>
#include <vector>

namespace el::gedaechtnis {

std::uint64_t gleichverteilt(std::mt19937& g, std::uint64_t n) {
  // 2^64 mod n values at the top would make the small remainders more likely: those are
  // drawn again. grenze is the last value kept.
  const std::uint64_t rest = (~std::uint64_t{0} % n + 1) % n;
  const std::uint64_t grenze = ~std::uint64_t{0} - rest;
  for (;;) {
    const std::uint64_t hoch = g();
    const std::uint64_t x = (hoch << 32) | g();
    if (x <= grenze) return x % n;
  }
}

namespace {

// The successors of every context of one order: for context c, the symbols
// folge[anfang[c] .. anfang[c+1]) with their running count sums.
struct Nachfolger {
  std::vector<std::uint64_t> anfang;
  std::vector<std::uint32_t> folge;
  std::vector<std::uint64_t> summe;  // running sum within the context, ending at its total

  std::span<const std::uint32_t> symbole(std::uint32_t c) const {
    if (c + std::size_t{1} >= anfang.size()) return {};
    return std::span(folge).subspan(anfang[c], anfang[c + 1] - anfang[c]);
  }
  std::uint32_t ziehen(std::mt19937& g, std::uint32_t c) const {
    const std::size_t a = anfang[c], e = anfang[c + 1];
    const std::uint64_t gesamt = summe[e - 1];
    const std::uint64_t x = gleichverteilt(g, gesamt);
    // The first successor whose running sum exceeds x.
    const auto it = std::upper_bound(summe.begin() + static_cast<std::ptrdiff_t>(a),
                                     summe.begin() + static_cast<std::ptrdiff_t>(e), x);
    return folge[static_cast<std::size_t>(it - summe.begin())];
  }
};

// From the table of order k: contexts are the (k-1)-grams, in id order, and within a
// context the successors in symbol id order, so the model does not depend on the layout
// of the hash table.
Nachfolger nachfolger(const Ngrammzaehler& z, int k) {
  std::vector<Ngramm> alle = z.tabelle(k).alle();
  std::sort(alle.begin(), alle.end(), [](const Ngramm& a, const Ngramm& b) {
    return a.vorn != b.vorn ? a.vorn < b.vorn : a.letztes < b.letztes;
  });
  const std::size_t kontexte = k == 2 ? z.einzeln().size() : z.tabelle(k - 1).verschieden();
  Nachfolger m;
  m.anfang.assign(kontexte + 1, 0);
  for (const Ngramm& x : alle) ++m.anfang[x.vorn + std::size_t{1}];
  for (std::size_t c = 0; c < kontexte; ++c) m.anfang[c + 1] += m.anfang[c];
  m.folge.reserve(alle.size());
  m.summe.reserve(alle.size());
  std::uint64_t laufend = 0;
  std::uint32_t kontext = Ngrammtabelle::kKeine;
  for (const Ngramm& x : alle) {
    if (x.vorn != kontext) laufend = 0;
    kontext = x.vorn;
    laufend += x.anzahl;
    m.folge.push_back(x.letztes);
    m.summe.push_back(laufend);
  }
  return m;
}

}  // namespace

std::string naeherung(const Auswertung& a, int ordnung, std::uint64_t laenge, std::uint32_t saat) {
  const Ngrammzaehler& z = a.zaehler();
  const std::vector<std::uint64_t>& einzeln = z.einzeln();
  if (z.laenge() == 0 || einzeln.empty()) return {};
  ordnung = std::clamp(ordnung, 0, z.hoechstesN());
  laenge = std::min(laenge, kLaengsteNaeherung);

  // The order-1 model: every symbol with its count, in id order.
  Nachfolger eins;
  eins.anfang = {0, einzeln.size()};
  std::uint64_t laufend = 0;
  for (std::uint32_t s = 0; s < einzeln.size(); ++s) {
    laufend += einzeln[s];
    eins.folge.push_back(s);
    eins.summe.push_back(laufend);
  }
  std::vector<Nachfolger> modelle(static_cast<std::size_t>(std::max(ordnung, 1)) + 1);
  for (int k = 2; k <= ordnung; ++k) modelle[static_cast<std::size_t>(k)] = nachfolger(z, k);

  std::mt19937 g(saat);
  std::vector<std::uint32_t> folge;
  folge.reserve(static_cast<std::size_t>(laenge));
  for (std::uint64_t i = 0; i < laenge; ++i) {
    std::uint32_t s = 0;
    if (ordnung == 0) {
      s = static_cast<std::uint32_t>(gleichverteilt(g, einzeln.size()));
    } else {
      int m = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(ordnung), i + 1));
      for (;; --m) {
        if (m == 1) {
          s = eins.ziehen(g, 0);
          break;
        }
        // The id of the context: the last m-1 symbols, chained through the tables.
        const std::size_t start = folge.size() - static_cast<std::size_t>(m - 1);
        std::uint32_t c = folge[start];
        for (int j = 2; j <= m - 1 && c != Ngrammtabelle::kKeine; ++j) {
          c = z.tabelle(j).finden(Ngrammtabelle::schluessel(c, folge[start + j - 1]));
        }
        const Nachfolger& mod = modelle[static_cast<std::size_t>(m)];
        if (c != Ngrammtabelle::kKeine && !mod.symbole(c).empty()) {
          s = mod.ziehen(g, c);
          break;
        }
      }
    }
    folge.push_back(s);
  }

  std::string text;
  for (std::size_t i = 0; i < folge.size(); ++i) {
    if (i > 0) text += a.trenner();
    text += a.klartext(folge[i]);
  }
  return text;
}

}  // namespace el::gedaechtnis
