#include "gedaechtnis/naeherung.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>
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

// The runs of sorted suffixes that share their first c symbols: a bit per suffix, set
// where a run begins, with the number of set bits before every block of 512, so the run
// around any suffix is found by a rank and two selects.
class Laeufe {
 public:
  Laeufe(std::span<const std::uint8_t> gemeinsam, int c) : n_(gemeinsam.size()) {
    bits_.assign((n_ + 63) / 64, 0);
    for (std::size_t k = 0; k < n_; ++k) {
      if (k == 0 || gemeinsam[k] < c) bits_[k >> 6] |= std::uint64_t{1} << (k & 63);
    }
    std::uint64_t summe = 0;
    for (std::size_t w = 0; w < bits_.size(); ++w) {
      if (w % kWorte == 0) vorher_.push_back(summe);
      summe += static_cast<std::uint64_t>(std::popcount(bits_[w]));
    }
    gesamt_ = summe;
  }

  // The run that holds sorted position r: [anfang, ende).
  std::pair<std::size_t, std::size_t> lauf(std::size_t r) const {
    const std::uint64_t k = rang(r);  // runs begun up to r, at least 1
    return {waehlen(k - 1), k < gesamt_ ? waehlen(k) : n_};
  }

 private:
  static constexpr std::size_t kWorte = 8;

  // Set bits in [0, r].
  std::uint64_t rang(std::size_t r) const {
    const std::size_t w = r >> 6;
    std::uint64_t k = vorher_[w / kWorte];
    for (std::size_t i = w / kWorte * kWorte; i < w; ++i) {
      k += static_cast<std::uint64_t>(std::popcount(bits_[i]));
    }
    const std::uint64_t maske =
        (r & 63) == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << ((r & 63) + 1)) - 1;
    return k + static_cast<std::uint64_t>(std::popcount(bits_[w] & maske));
  }

  // The position of set bit number k (from 0).
  std::size_t waehlen(std::uint64_t k) const {
    // The last block with at most k set bits before it.
    const auto it = std::upper_bound(vorher_.begin(), vorher_.end(), k);
    std::size_t w = static_cast<std::size_t>(it - vorher_.begin() - 1) * kWorte;
    k -= vorher_[w / kWorte];
    for (;; ++w) {
      const auto p = static_cast<std::uint64_t>(std::popcount(bits_[w]));
      if (k < p) break;
      k -= p;
    }
    std::uint64_t wort = bits_[w];
    for (; k > 0; --k) wort &= wort - 1;
    return w * 64 + static_cast<std::size_t>(std::countr_zero(wort));
  }

  std::size_t n_;
  std::uint64_t gesamt_ = 0;
  std::vector<std::uint64_t> bits_;
  std::vector<std::uint64_t> vorher_;
};

}  // namespace

std::string naeherung(const Auswertung& a, int ordnung, std::uint64_t laenge, std::uint32_t saat) {
  const Ngrammzaehler& z = a.zaehler();
  const std::vector<std::uint64_t>& einzeln = z.einzeln();
  if (z.laenge() == 0 || einzeln.empty() || !z.abgeschlossen()) return {};
  ordnung = std::clamp(ordnung, 0, z.hoechstesN());
  laenge = std::min(laenge, kLaengsteNaeherung);

  const std::span<const std::int32_t> sa = z.suffixe();
  const std::size_t n = sa.size();
  std::vector<std::int32_t> rang;  // sorted position of the suffix at each text position
  std::vector<Laeufe> laeufe;      // by context length, from 1
  if (ordnung >= 2) {
    rang.resize(n);
    for (std::size_t k = 0; k < n; ++k)
      rang[static_cast<std::size_t>(sa[k])] = static_cast<std::int32_t>(k);
    for (int c = 1; c < ordnung; ++c) laeufe.emplace_back(z.gemeinsam(), c);
  }

  std::mt19937 g(saat);
  std::vector<std::uint32_t> folge;
  folge.reserve(static_cast<std::size_t>(laenge));
  // The last `bekannt` symbols drawn stand in the text at position `stelle`: each draw
  // takes its symbol from a place in the text, after the context it found there.
  std::size_t stelle = 0, bekannt = 0;
  for (std::uint64_t i = 0; i < laenge; ++i) {
    std::uint32_t s = 0;
    if (ordnung == 0) {
      s = static_cast<std::uint32_t>(gleichverteilt(g, einzeln.size()));
      folge.push_back(s);
      continue;
    }
    int m = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(ordnung), i + 1));
    for (;; --m) {
      if (m == 1) {
        // Order 1: all suffixes, sorted by their first symbol.
        const auto p = static_cast<std::size_t>(sa[gleichverteilt(g, n)]);
        s = z.symbol(p);
        stelle = p;
        bekannt = 1;
        break;
      }
      const auto c = static_cast<std::size_t>(m - 1);
      // A context longer than what is known to stand in the text does not occur with a
      // successor: its front was a shorter context that had none at the last draw.
      if (c > bekannt) continue;
      const std::size_t t = stelle + bekannt - c;
      const auto [anfang, ende] = laeufe[c - 1].lauf(static_cast<std::size_t>(rang[t]));
      // The context at the very end of the text has no successor; it sorts first.
      const std::size_t ohne = n - static_cast<std::size_t>(sa[anfang]) == c ? 1 : 0;
      const std::size_t mit = ende - anfang - ohne;
      if (mit == 0) continue;
      const auto p = static_cast<std::size_t>(sa[anfang + ohne + gleichverteilt(g, mit)]);
      s = z.symbol(p + c);
      stelle = p;
      bekannt = c + 1;
      break;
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
