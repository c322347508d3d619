// Each driver command at its largest input: the session loop (skriptAusfuehren) runs a
// generated session whose last line is the command measured. Only that line counts:
// time from reading it to its answer written, and memory as the peak of the bytes held
// above what the session held before it (a counting operator new). Rows are named after
// the command and its input; the counters say how much memory per byte of the session
// (the command's line plus the state it reads) the command needed.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "skript/skript.h"
#include "speicher.h"

namespace el {
namespace {

// Hands out the session before the measured line with the clock stopped, then the
// measured line with the clock running, and stops the clock at the next read.
class Messpuffer : public std::streambuf {
 public:
  Messpuffer(benchmark::State& state, const std::string& vorher, const std::string& befehl)
      : state_(state), vorher_(vorher), befehl_(befehl) {}

  std::size_t speicher = 0;  // peak bytes held above the start of the measured line

 protected:
  int_type underflow() override {
    switch (phase_++) {
      case 0:
        state_.PauseTiming();
        if (!vorher_.empty()) {
          setg(vorher_.data(), vorher_.data(), vorher_.data() + vorher_.size());
          return traits_type::to_int_type(vorher_[0]);
        }
        [[fallthrough]];
      case 1:
        phase_ = 2;
        basis_ = bench::spitzeZuruecksetzen();
        state_.ResumeTiming();
        setg(befehl_.data(), befehl_.data(), befehl_.data() + befehl_.size());
        return traits_type::to_int_type(befehl_[0]);
      case 2:
        state_.PauseTiming();
        speicher = bench::spitzeUeber(basis_);
        return traits_type::eof();
      default:
        return traits_type::eof();
    }
  }

 private:
  benchmark::State& state_;
  std::string vorher_;
  std::string befehl_;
  int phase_ = 0;
  std::size_t basis_ = 0;
};

// Counts the answer's bytes and keeps none.
class Zaehler : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return traits_type::not_eof(c);
  }
};

struct Sitzung {
  std::string vorher;  // the lines that build the state
  std::string befehl;  // the measured line
};

std::string json(std::string_view text) {
  return nlohmann::json(std::string(text)).dump();
}

// Lines "symbol TAB value CR LF", equal values with the last one "1" for the rest.
std::string gleichverteilt(const std::vector<std::string>& symbole) {
  std::string t;
  const std::string wert = std::to_string(1.0 / static_cast<double>(symbole.size()));
  for (std::size_t i = 0; i < symbole.size(); ++i) {
    t += symbole[i] + "\t" + (i + 1 == symbole.size() ? std::string("1") : wert) + "\r\n";
  }
  return t;
}

std::string liste(const std::vector<std::string>& symbole, const std::string& danach) {
  return "click Nutzen\ntype Wert\xC3\xA4ndern " + json(gleichverteilt(symbole)) +
         "\nclick \xC3\x9C"
         "bernehmen\nclick Label4\n" +
         danach;
}

// 256 symbols of 40 KB each: 10 MB of symbol text in the table.
std::vector<std::string> grosseSymbole() {
  std::vector<std::string> s;
  for (int i = 0; i < 256; ++i) s.push_back(std::to_string(i) + std::string(40'000, 'x'));
  return s;
}

const std::string& prosa(std::size_t bytes) {
  static std::string t;
  const std::string absatz =
      "Zw\xC3\xB6lf Boxk\xC3\xA4mpfer jagen Viktor quer \xC3\xBC"
      "ber den gro\xC3\x9F"
      "en Sylter "
      "Deich. Die Entropie einer Quelle misst, wie viel Information ein Zeichen tr\xC3\xA4gt.\n";
  while (t.size() < bytes) t += absatz;
  return t;
}

// A letter list from German prose with Huffmann as the current code.
std::string deutscheListe() {
  return "vontext zeichen " + json(prosa(100'000).substr(0, 100'000)) +
         "\nclick Label4\nclick Huffmann\n";
}

std::string zufallsZiffern(std::size_t n) {
  std::mt19937 z(7);
  std::string d(n, '0');
  for (char& c : d) c = static_cast<char>('0' + (z() & 1));
  return d;
}

// Random CJK ideographs (U+4E00 to U+9FFF), three bytes each.
std::string cjk(std::size_t bytes) {
  std::mt19937 z(11);
  std::string t;
  t.reserve(bytes + 3);
  while (t.size() < bytes) {
    const char32_t c = 0x4E00 + z() % 0x5200;
    t += static_cast<char>(0xE0 | (c >> 12));
    t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    t += static_cast<char>(0x80 | (c & 0x3F));
  }
  return t;
}

std::string zahlen(std::size_t bytes) {
  std::string t;
  for (std::uint64_t i = 1'000'000; t.size() < bytes; ++i) t += std::to_string(i) + " ";
  return t;
}

// Letters a to z drawn evenly: many distinct long N-grams, the hard case for counting them.
std::string zufallsbuchstaben(std::size_t bytes) {
  std::mt19937 z(13);
  std::string t(bytes, 'a');
  for (char& c : t) c = static_cast<char>('a' + z() % 26);
  return t;
}

constexpr std::size_t MB = 1'000'000;

void Befehl(benchmark::State& state, Sitzung (*erzeugen)(std::size_t)) {
  const Sitzung s = erzeugen(static_cast<std::size_t>(state.range(0)));
  std::size_t speicher = 0;
  std::size_t antwort = 0;
  for (auto _ : state) {
    Messpuffer ein(state, s.vorher, s.befehl);
    Zaehler aus;
    std::istream in(&ein);
    std::ostream out(&aus);
    std::ostringstream meldungen;
    const int status = skriptAusfuehren(in, out, meldungen);
    state.ResumeTiming();
    if (status != kStatusAlleLiefen)
      state.SkipWithError(("status " + std::to_string(status)).c_str());
    speicher = std::max(speicher, ein.speicher);
    antwort = aus.bytes;
  }
  const double n = static_cast<double>(s.vorher.size() + s.befehl.size());
  state.counters["n_MB"] = n / MB;
  state.counters["Speicher_MB"] = static_cast<double>(speicher) / MB;
  state.counters["Bytes_je_Byte"] = static_cast<double>(speicher) / n;
  state.counters["Antwort_MB"] = static_cast<double>(antwort) / MB;
}

// CPU time of the whole process, so that the compressors' threads count too.
#define EL_ZEILE(name, erzeugen, ...)       \
  BENCHMARK_CAPTURE(Befehl, name, erzeugen) \
      ->__VA_ARGS__->Iterations(1)          \
      ->MeasureProcessCPUTime()             \
      ->Unit(benchmark::kMillisecond)

// The argument of each row scales its input where that makes sense (bytes or characters).
Sitzung uebernehmen(std::size_t) {
  return {"click Nutzen\ntype Wert\xC3\xA4ndern " + json(gleichverteilt(grosseSymbole())) + "\n",
          "click \xC3\x9C"
          "bernehmen\n"};
}
Sitzung beenden(std::size_t) {
  const std::string a = liste(grosseSymbole(), "");
  return {a.substr(0, a.size() - 13), "click Label4\n"};
}
Sitzung huffmann(std::size_t) {
  return {liste(grosseSymbole(), ""), "click Huffmann\n"};
}
Sitzung schieben(std::size_t) {
  return {liste(grosseSymbole(), "click Bongard_Wei\xC3\x9F\n"), "scroll VScroll3 24\n"};
}
Sitzung tippen(std::size_t bytes) {
  return {"click Nutzen\n", "type Wert\xC3\xA4ndern " + json(prosa(bytes).substr(0, bytes)) + "\n"};
}
Sitzung holen(std::size_t) {
  return {liste(grosseSymbole(), ""), "get Anzeige\n"};
}
Sitzung alles(std::size_t) {
  return {liste(grosseSymbole(), ""), "state\n"};
}
Sitzung grafik(std::size_t n) {
  return {liste({std::string(n, 'a'), std::string(n, 'b')}, "click Huffmann\n"), "grafik\n"};
}
Sitzung erweiterung8(std::size_t n) {
  return {liste({std::string(n, 'a'), std::string(n, 'b')}, ""), "erweiterung 8\n"};
}
Sitzung quadratisch(std::size_t m) {
  return {liste({std::string(m + 1, 'a'), "a"}, "click Huffmann\n"),
          "nachricht " + json(std::string(m, 'a')) + "\n"};
}
Sitzung nachricht(std::size_t bytes) {
  return {deutscheListe(), "nachricht " + json(prosa(bytes).substr(0, bytes)) + "\n"};
}
Sitzung decodiere(std::size_t bytes) {
  return {deutscheListe(), "decodiere " + json(zufallsZiffern(bytes)) + "\n"};
}
// Symbols "a" to "a" x 255 and "a" x 1000 coded by Huffmann; the message "a" x M is cut
// into pieces of 1000 characters, each tried against every shorter symbol on the way.
Sitzung nachrichtLangeA(std::size_t m) {
  std::vector<std::string> symbole;
  for (std::size_t k = 1; k <= 255; ++k) symbole.emplace_back(k, 'a');
  symbole.emplace_back(1000, 'a');
  return {liste(symbole, "click Huffmann\n"), "nachricht " + json(std::string(m, 'a')) + "\n"};
}
// 26 letters, equally likely, and a message of random letters: about 4.7 digits each.
Sitzung nachrichtBuchstaben(std::size_t bytes) {
  std::vector<std::string> symbole;
  for (char c = 'a'; c <= 'z'; ++c) symbole.emplace_back(1, c);
  std::mt19937 z(5);
  std::string t(bytes, 'a');
  for (char& c : t) c = static_cast<char>('a' + z() % 26);
  return {liste(symbole, "click Huffmann\n"), "nachricht " + json(t) + "\n"};
}
// A read step chosen after 16 MB of digits were read back: the page must not read them
// again for it.
Sitzung leseschritt(std::size_t bytes) {
  return {deutscheListe() + "decodiere " + json(zufallsZiffern(bytes)) + "\n", "leseschritt 5\n"};
}
Sitzung paare(std::size_t bytes) {
  return {"", "vontext paare " + json(cjk(bytes)) + "\n"};
}
Sitzung woerter(std::size_t bytes) {
  return {"", "vontext woerter " + json(zahlen(bytes)) + "\n"};
}
Sitzung zeichen(std::size_t bytes) {
  return {"", "vontext zeichen " + json(prosa(bytes).substr(0, bytes)) + "\n"};
}

// A 16 x 16 matrix: each row 0.25 on its diagonal and 3/32 on the next eight entries.
Sitzung kanalMatrix(std::size_t) {
  std::string zeilen;
  for (int i = 0; i < 16; ++i) {
    for (int j = 0; j < 16; ++j) {
      zeilen += i == j ? "0.25" : (j - i + 16) % 16 <= 8 ? "0.09375" : "0";
      zeilen += j == 15 ? "\r\n" : "\t";
    }
  }
  return {"", "kanal matrix " + json(zeilen) + "\n"};
}
// The page Kanal after `sende`: the prose message coded with Huffmann, sent with the
// repetition of 9 through BSC(0.05) and read back.
Sitzung grafikNachSende(std::size_t bytes) {
  return {deutscheListe() + "nachricht " + json(prosa(bytes).substr(0, bytes)) +
              "\nkanal bsc 0.05\nsende wiederholung9 1\nseite Kanal\n",
          "grafik\n"};
}
// Z near p = 1, where the iteration crept: two inputs are solved exactly.
Sitzung kanalZ(std::size_t millionstel) {
  return {"", "kanal z 0." + std::to_string(1'000'000 - millionstel + 1'000'000).substr(1) + "\n"};
}
Sitzung uebertrage(std::size_t bits) {
  return {"", "uebertrage wiederholung5 0.05 1 " + json(zufallsZiffern(bits)) + "\n"};
}

Sitzung gedaechtnis8(std::size_t bytes) {
  return {"", "gedaechtnis 8 buchstaben " + json(zufallsbuchstaben(bytes)) + "\n"};
}
Sitzung naeherung5(std::size_t bytes) {
  return {"", "naeherung 5 1000000 1 buchstaben " + json(zufallsbuchstaben(bytes)) + "\n"};
}
// Memory counts what C++ allocates; the compressors' own tables (malloc in their libraries)
// are not in Speicher_MB: measure the driver's peak resident size for them.
Sitzung kompression(std::size_t bytes) {
  return {"", "kompression " + json(zufallsbuchstaben(bytes)) + "\n"};
}
// The page Gedächtnis in front, its source the text of "Aus Text": `grafik` runs its jobs
// (the N-grams, then the three compressors) and prints the page.
Sitzung grafikGedaechtnis(std::size_t bytes) {
  return {"austext text " + json(zufallsbuchstaben(bytes)) +
              "\nseite Ged\xC3\xA4"
              "chtnis\n",
          "grafik\n"};
}

EL_ZEILE(click_Uebernehmen_256_Symbole_je_40KB, uebernehmen, Arg(0));
EL_ZEILE(click_Label4_256_Symbole_je_40KB, beenden, Arg(0));
EL_ZEILE(click_Huffmann_256_Symbole_je_40KB, huffmann, Arg(0));
EL_ZEILE(scroll_VScroll3_256_Symbole_je_40KB, schieben, Arg(0));
EL_ZEILE(type_Wertaendern_MB, tippen, Arg(60 * MB));
EL_ZEILE(get_Anzeige_256_Symbole_je_40KB, holen, Arg(0));
EL_ZEILE(state_256_Symbole_je_40KB, alles, Arg(0));
EL_ZEILE(grafik_2_Symbole_je_N_Zeichen, grafik, Arg(10'000)->Arg(100'000));
EL_ZEILE(erweiterung_8_2_Symbole_je_N_Zeichen, erweiterung8, Arg(10'000)->Arg(100'000));
EL_ZEILE(nachricht_quadratisch_M, quadratisch, Arg(10'000)->Arg(100'000));
EL_ZEILE(nachricht_Prosa_Bytes, nachricht, Arg(10 * MB));
EL_ZEILE(decodiere_Ziffern, decodiere, Arg(10 * MB));
EL_ZEILE(nachricht_a_bis_a255_und_a1000_M, nachrichtLangeA, Arg(16 * MB));
EL_ZEILE(nachricht_26_Buchstaben_Bytes, nachrichtBuchstaben, Arg(4 * MB)->Arg(16 * MB));
EL_ZEILE(leseschritt_nach_decodiere_Ziffern, leseschritt, Arg(16 * MB));
EL_ZEILE(vontext_paare_CJK_Bytes, paare, Arg(6 * MB)->Arg(60 * MB));
EL_ZEILE(vontext_woerter_Zahlen_Bytes, woerter, Arg(6 * MB)->Arg(60 * MB));
EL_ZEILE(vontext_zeichen_Prosa_Bytes, zeichen, Arg(60 * MB));
EL_ZEILE(kanal_matrix_16x16, kanalMatrix, Arg(0));
EL_ZEILE(uebertrage_wiederholung5_Bits, uebertrage, Arg(10'000'000));
EL_ZEILE(grafik_Kanal_nach_sende_wiederholung9_Bytes, grafikNachSende, Arg(2'700'000));
// The argument is 10^6 (1 - p): Z(0.999999) and Z(0.9999).
EL_ZEILE(kanal_z_1_minus_Millionstel, kanalZ, Arg(1)->Arg(100));
EL_ZEILE(gedaechtnis_8_Zufallsbuchstaben_Bytes, gedaechtnis8, Arg(16 * MB));
EL_ZEILE(naeherung_5_1000000_Zufallsbuchstaben_Bytes, naeherung5, Arg(16 * MB));
EL_ZEILE(kompression_Zufallsbuchstaben_Bytes, kompression, Arg(16 * MB));
EL_ZEILE(grafik_Gedaechtnis_AusText_Zufallsbuchstaben_Bytes, grafikGedaechtnis, Arg(16 * MB));

}  // namespace
}  // namespace el
