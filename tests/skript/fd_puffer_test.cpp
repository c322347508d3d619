// The driver's descriptor buffer under interrupted, non-blocking and short reads and
// writes: the session runs exactly as from a plain stream, and only a real error ends it.
#include "skript/fd_puffer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "skript/skript.h"
#include "support/gespielte_aufrufe.h"
#include "support/skript_lauf.h"
#include "support/zeilenname.h"

namespace el {
namespace {

using test::Schritt;

// Shorthand steps for the scripts below: a data step with no byte count, an interrupted call, and
// a call that would block and must wait in poll().
constexpr Schritt kDaten{Schritt::Daten};
constexpr Schritt kEintr{Schritt::Unterbrochen};
constexpr Schritt kEagain{Schritt::Spaeter};
// A data step limited to one byte, so that each read call hands out a single byte of the session.
constexpr Schritt byte1{Schritt::Daten, 1};

// The session has a refused command ("bogus"), non-ASCII bytes and a last line without its LF, so
// both sources must handle each of these alike; the literal is split after \x9C because a hex
// escape would otherwise absorb the following 'b', which is itself a hex digit.
const std::string kSitzung =
    "click Nutzen\n"
    "type Wert\xC3\xA4ndern \"A\\t0.5\\r\\nB\\t1\\r\\n\"\n"
    "click \xC3\x9C"
    "bernehmen\n"
    "get Summe_w\n"
    "bogus\n"
    "get Wert";  // the last line without its LF

// The session from a plain stream: what every script must give.
test::Lauf erwartet() {
  return test::laufen(kSitzung);
}

// The session read through an FdPuffer whose reads follow the script.
test::Lauf gespielt() {
  // The descriptor number is passed along with the played calls; the bytes come from the Drehbuch
  // that neuesDrehbuch set up, so that must be called before this.
  FdPuffer puffer(0, test::gespielteAufrufe());
  std::istream in(&puffer);
  return test::laufen(in);
}

// One read scenario: the steps for successive read calls, the steps for successive poll calls, and
// how many polls the run must make.
struct Lesefall {
  const char* name;
  std::vector<Schritt> lesen;
  std::vector<Schritt> warten;
  int gewartet;  // poll() calls expected
};

// Lets gtest show a failing case by its name instead of its bytes.
void PrintTo(const Lesefall& f, std::ostream* os) {
  *os << f.name;
}

class FdPufferLesen : public testing::TestWithParam<Lesefall> {};

TEST_P(FdPufferLesen, SessionRunsAsFromAPlainStream) {
  const Lesefall& f = GetParam();
  // Sets the text the played reads hand out; it must come before gespielt(), which reads through
  // this Drehbuch.
  test::Drehbuch& d = test::neuesDrehbuch(kSitzung);
  d.leseSchritte.assign(f.lesen.begin(), f.lesen.end());
  d.warteSchritte.assign(f.warten.begin(), f.warten.end());
  const test::Lauf soll = erwartet();
  const test::Lauf ist = gespielt();
  EXPECT_EQ(ist.out, soll.out);
  EXPECT_EQ(ist.meldungen, "");
  EXPECT_EQ(ist.status, kStatusAbgelehnt);  // "bogus" is refused
  // Each EAGAIN costs one poll, and each interrupted poll one more: in "all mixed" the 15 rounds
  // hold 2 EAGAIN each, giving 30 polls, plus 5 interrupted polls, for 35.
  EXPECT_EQ(d.gewartetLesen, f.gewartet);
  // Every byte of the session was read, none lost or read twice.
  EXPECT_EQ(d.gelesen, kSitzung.size());
  EXPECT_TRUE(d.leseSchritte.empty()) << "the script ended before the text";
}

// Repeats the pattern mal times, so oft({kEintr, byte1}, 50) gives 100 steps; mal of zero or less
// gives an empty script.
std::vector<Schritt> oft(std::vector<Schritt> muster, int mal) {
  std::vector<Schritt> r;
  for (int i = 0; i < mal; ++i) r.insert(r.end(), muster.begin(), muster.end());
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Drehbuecher, FdPufferLesen,
    testing::Values(
        Lesefall{"one read", {}, {}, 0}, Lesefall{"one byte a read", oft({byte1}, 50), {}, 0},
        Lesefall{"EINTR before every read", oft({kEintr, byte1}, 50), {}, 0},
        Lesefall{"EAGAIN waits in poll", {kEagain, kDaten}, {}, 1},
        Lesefall{"EAGAIN between lines", oft({kEagain, Schritt{Schritt::Daten, 7}}, 10), {}, 10},
        Lesefall{"EAGAIN at the end", {kDaten, kEagain, kEagain}, {}, 2},
        Lesefall{"poll interrupted", {kEagain, kDaten}, {kEintr, kEintr}, 3},
        Lesefall{"all mixed",
                 oft({kEintr, byte1, kEagain, Schritt{Schritt::Daten, 3}, kEagain, kEintr}, 15),
                 oft({kEintr}, 5), 35}),
    test::NachName{});

TEST(FdPufferLesen, ReadErrorAfterEagainEndsWithStatus3) {
  test::Drehbuch& d = test::neuesDrehbuch(kSitzung);
  d.leseSchritte = {Schritt{Schritt::Daten, 13}, kEagain, Schritt{Schritt::Fehler, 0, EIO}};
  const test::Lauf l = gespielt();
  EXPECT_EQ(l.status, kStatusEinAusgabe);
  EXPECT_EQ(l.meldungen, "entropielabor-skript: line 2: cannot read: Input/output error\n");
}

TEST(FdPufferLesen, PollErrorIsAReadError) {
  test::Drehbuch& d = test::neuesDrehbuch(kSitzung);
  d.leseSchritte = {kEagain};
  d.warteSchritte = {Schritt{Schritt::Fehler, 0, ENOMEM}};
  const test::Lauf l = gespielt();
  EXPECT_EQ(l.status, kStatusEinAusgabe);
  EXPECT_EQ(l.meldungen, "entropielabor-skript: line 1: cannot read: Cannot allocate memory\n");
}

struct Schreibfall {
  const char* name;
  std::vector<Schritt> schreiben;
  int gewartet;
};

void PrintTo(const Schreibfall& f, std::ostream* os) {
  *os << f.name;
}

class FdPufferSchreiben : public testing::TestWithParam<Schreibfall> {};

TEST_P(FdPufferSchreiben, EveryByteGoesOutInOrder) {
  const Schreibfall& f = GetParam();
  // An empty session: only the write side is played.
  test::Drehbuch& d = test::neuesDrehbuch("");
  d.schreibSchritte.assign(f.schreiben.begin(), f.schreiben.end());
  const std::string text = "{\"kind\":\"textbox\"}\n" + std::string(100'000, 'x') + "\nEnde";
  {
    FdPuffer puffer(1, test::gespielteAufrufe());
    std::ostream out(&puffer);
    // The JSON line is 19 bytes, so the first 20 bytes are it plus one 'x', flushed on their own
    // before the long rest.
    out << text.substr(0, 20) << std::flush;
    out << text.substr(20);
  }  // the rest goes out when the buffer ends
  EXPECT_EQ(d.ausgabe, text);
  EXPECT_EQ(d.gewartetSchreiben, f.gewartet);
}

// In "EAGAIN waits in poll" each of the 10 EAGAIN steps leads to exactly one poll.
INSTANTIATE_TEST_SUITE_P(
    Drehbuecher, FdPufferSchreiben,
    testing::Values(Schreibfall{"one write", {}, 0},
                    Schreibfall{"short writes", oft({Schritt{Schritt::Daten, 1000}}, 50), 0},
                    Schreibfall{"EINTR", oft({kEintr, kDaten}, 4), 0},
                    Schreibfall{"EAGAIN waits in poll",
                                oft({kEagain, Schritt{Schritt::Daten, 5000}}, 10), 10}),
    test::NachName{});

TEST(FdPufferSchreiben, WriteErrorThrowsItsErrno) {
  test::Drehbuch& d = test::neuesDrehbuch("");
  d.schreibSchritte = {kEagain, Schritt{Schritt::Fehler, 0, ENOSPC}};
  FdPuffer puffer(1, test::gespielteAufrufe());
  std::ostream out(&puffer);
  // With badbit in the mask, the stream rethrows the exception its buffer threw rather than only
  // setting the bit, so the errno can be checked.
  out.exceptions(std::ios::badbit);
  try {
    out << "get" << std::flush;
    FAIL() << "no exception";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code().value(), ENOSPC);
  }
}

}  // namespace
}  // namespace el
