#include "gedaechtnis/auswertung.h"

#include "vontext/zaehlung.h"
#include "vontext/zeichen.h"

namespace el::gedaechtnis {
namespace {
constexpr std::size_t kPuffer = 1 << 16;      // symbols handed to the counter at once
constexpr std::uint32_t kKeine = 0xFFFFFFFF;  // no id yet
}  // namespace

Auswertung::Auswertung(const vontext::Art& art, bool mitText, int hoechstesN)
    : art_(art),
      mitText_(mitText),
      zaehlung_(std::make_unique<vontext::Zaehlung>(art.einheit, art.optionen)),
      zaehler_(hoechstesN),
      ascii_(128, kKeine) {
  zaehlung_->folgeMelden([this](std::string_view s) { symbol(s); });
  puffer_.reserve(kPuffer);
}

Auswertung::~Auswertung() = default;

std::string_view Auswertung::trenner() const {
  return art_.einheit == vontext::Einheit::Zeichen ? "" : " ";
}

void Auswertung::symbol(std::string_view s) {
  std::uint32_t id = kKeine;
  const bool einByte = s.size() == 1 && static_cast<unsigned char>(s[0]) < 0x80;
  if (einByte) id = ascii_[static_cast<unsigned char>(s[0])];
  if (id == kKeine) {
    const auto it = ids_.find(s);
    if (it != ids_.end()) {
      id = it->second;
    } else {
      id = static_cast<std::uint32_t>(alphabet_.size());
      ids_.emplace(std::string(s), id);
      alphabet_.emplace_back(s);
      klartext_.push_back(vontext::unsichtbarerText(s));
    }
    if (einByte) ascii_[static_cast<unsigned char>(s[0])] = id;
  }
  if (mitText_) {
    if (!symboltext_.empty()) symboltext_ += trenner();
    symboltext_ += klartext_[id];
  }
  puffer_.push_back(id);
  if (puffer_.size() == kPuffer) weitergeben();
}

void Auswertung::weitergeben() {
  zaehler_.einlesen(puffer_);
  puffer_.clear();
}

void Auswertung::einlesen(std::string_view stueck) {
  zaehlung_->einlesen(stueck);
}

void Auswertung::abschliessen() {
  zaehlung_->abschliessen();
  weitergeben();
  zaehler_.abschliessen();
}

vontext::Haeufigkeiten Auswertung::tabelle() const {
  return zaehlung_->ergebnis();
}

std::unique_ptr<Auswertung> auswerten(std::string_view text, const vontext::Art& art, bool mitText,
                                      const std::atomic<bool>* halt) {
  auto a = std::make_unique<Auswertung>(art, mitText);
  a->vorsehen(text.size());  // never more symbols than bytes
  constexpr std::size_t kStueck = 1 << 20;
  for (std::size_t pos = 0; pos < text.size(); pos += kStueck) {
    if (halt && halt->load(std::memory_order_relaxed)) return nullptr;
    a->einlesen(text.substr(pos, kStueck));
  }
  a->abschliessen();
  return a;
}

}  // namespace el::gedaechtnis
