// The coders of the page "Kompression" on German prose of 256 KB and 1 MB: arithmetic
// coding of the message with the text's own character list (the 120-bit window, coded and
// read back), and LZ78 and LZW (coded and read back). Time should grow linearly from one
// size to the next; the counter "MB" (peak of C++ allocations) should stay within 20
// bytes per byte of the message.
#include <benchmark/benchmark.h>

#include <string>

#include "grafik/arithmetische_nachricht.h"
#include "kompression/woerterbuch.h"
#include "kompression/zeichenfolge.h"
#include "nachricht/wortliste.h"
#include "speicher.h"
#include "support/fenster.h"
#include "vontext/voreinstellungen.h"

namespace el {
namespace {

std::string prosa(std::size_t bytes) {
  const std::string absatz =
      "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich. "
      "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg.\r\n"
      "Die Entropie einer Quelle misst, wie viel Information ein Zeichen im Mittel "
      "trägt; häufige Buchstaben wie e und n tragen wenig, seltene wie q und x viel.\r\n"
      "Ein Wörterbuch lernt die Phrasen des Textes: je länger der Text, desto länger die "
      "Phrasen, und die Bits pro Zeichen sinken zur Entropierate.\r\n";
  std::string s;
  // Numbered paragraphs, so that the dictionary coders do not find one repeat forever.
  for (int i = 0; s.size() < bytes; ++i) s += std::to_string(i * 7919 % 100'003) + " " + absatz;
  s.resize(bytes);
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0) s.pop_back();
  return s;
}

const nachricht::Wortliste& zeichenliste() {
  static const nachricht::Wortliste w = [] {
    test::Fenster f;
    f.annehmen(vontext::zeilenAusText(prosa(100'000), *vontext::artNachName("zeichen")));
    f.click(Ctl::Label4);
    f.click(Ctl::Huffmann);
    return nachricht::wortliste(f.s(), 2);
  }();
  return w;
}

template <class F>
void messen(benchmark::State& state, F f) {
  const std::string text = prosa(static_cast<std::size_t>(state.range(0)));
  const std::size_t grund = bench::gSpeicherJetzt;
  bench::spitzeZuruecksetzen();
  for (auto _ : state) f(state, text);
  bench::spitzeMelden(state, grund);
  state.counters["B/Byte"] = state.counters["MB"] * 1e6 / static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Arithmetisch(benchmark::State& state) {
  const nachricht::Wortliste& w = zeichenliste();
  messen(state, [&](benchmark::State& s, const std::string& text) {
    const grafik::ArithmetischeNachricht a = grafik::arithmetischeNachricht(w, text);
    if (a.zurueck != text) s.SkipWithError("not read back");
  });
}
BENCHMARK(Arithmetisch)->Arg(256'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void Lz78(benchmark::State& state) {
  messen(state, [](benchmark::State& s, const std::string& text) {
    const kompression::Zeichenfolge z = kompression::zeichenfolge(text);
    const kompression::Lz78 l = kompression::lz78Codieren(z.folge, z.alphabet.size());
    if (kompression::lz78Decodieren(l.paare) != z.folge) s.SkipWithError("not read back");
  });
}
BENCHMARK(Lz78)->Arg(256'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void Lzw(benchmark::State& state) {
  messen(state, [](benchmark::State& s, const std::string& text) {
    const kompression::Zeichenfolge z = kompression::zeichenfolge(text);
    const kompression::Lzw l = kompression::lzwCodieren(z.folge, z.alphabet.size());
    if (kompression::lzwDecodieren(l.codes, z.alphabet.size()) != z.folge)
      s.SkipWithError("not read back");
  });
}
BENCHMARK(Lzw)->Arg(256'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace el
