// The driver's reading and writing: lines beyond the bound, streams that fail part-way.
// A session must never end early with status 0 or 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <system_error>

#include "skript/skript.h"
#include "skript/zeilenleser.h"
#include "support/skript_lauf.h"

namespace el {
namespace {

// Hands out `text`, then fails the next read the way its kind of failure does.
class BrechenderPuffer : public std::streambuf {
 public:
  // Systemfehler fails with EIO as a std::system_error; Ausnahme fails with a plain
  // std::runtime_error.
  enum class Art { Systemfehler, Ausnahme };
  BrechenderPuffer(std::string text, Art art) : text_(std::move(text)), art_(art) {}

 protected:
  // The first call exposes the whole text as the get area and returns its first byte without
  // consuming it; the next call comes only once that text is used up, and throws.
  int_type underflow() override {
    if (!ausgegeben_) {
      ausgegeben_ = true;
      setg(text_.data(), text_.data(), text_.data() + text_.size());
      return traits_type::to_int_type(text_[0]);
    }
    if (art_ == Art::Systemfehler) throw std::system_error(EIO, std::generic_category());
    throw std::runtime_error("device gone");
  }

 private:
  std::string text_;
  Art art_;
  bool ausgegeben_ = false;
};

// Takes `platz` bytes, then fails: by throwing the errno of a full disk, or (as the
// standard file buffers do) by returning eof without a reason.
class VollerPuffer : public std::streambuf {
 public:
  // No put area is ever set, so every byte passes through overflow one at a time and the count is
  // exact.
  VollerPuffer(std::size_t platz, bool werfen) : platz_(platz), werfen_(werfen) {}
  std::string geschrieben;

 protected:
  int_type overflow(int_type c) override {
    // Once platz_ bytes are held, every further byte fails.
    if (geschrieben.size() == platz_) {
      if (werfen_) throw std::system_error(ENOSPC, std::generic_category());
      return traits_type::eof();
    }
    geschrieben.push_back(traits_type::to_char_type(c));
    return c;
  }

 private:
  std::size_t platz_;
  bool werfen_;
};

// The answer that "get Wert" gives in a fresh session, as the tests here expect it.
constexpr const char* kWert = R"({"kind":"textbox","shown":false,"text":"10","width":975})";

TEST(SkriptLesen, FailedReadEndsWithStatus3NamingTheLine) {
  for (const auto art : {BrechenderPuffer::Art::Systemfehler, BrechenderPuffer::Art::Ausnahme}) {
    SCOPED_TRACE(art == BrechenderPuffer::Art::Systemfehler ? "system error" : "other exception");
    // Line 2 is read in part when the stream fails: it must not run.
    BrechenderPuffer puffer("get Wert\nget We", art);
    std::istream in(&puffer);
    const test::Lauf l = test::laufen(in);
    EXPECT_EQ(l.status, kStatusEinAusgabe);
    EXPECT_EQ(l.out, std::string(kWert) + "\n");
    const std::string grund =
        art == BrechenderPuffer::Art::Systemfehler ? "Input/output error" : "device gone";
    EXPECT_EQ(l.meldungen, "entropielabor-skript: line 2: cannot read: " + grund + "\n");
  }
}

TEST(SkriptLesen, FailedReadAfterARefusalIsStillStatus3) {
  BrechenderPuffer puffer("bogus\n", BrechenderPuffer::Art::Systemfehler);
  std::istream in(&puffer);
  const test::Lauf l = test::laufen(in);
  EXPECT_EQ(l.status, kStatusEinAusgabe);
  EXPECT_EQ(l.meldungen, "entropielabor-skript: line 2: cannot read: Input/output error\n");
}

TEST(SkriptSchreiben, FailedWriteEndsWithStatus3NamingTheLine) {
  for (const bool werfen : {true, false}) {
    SCOPED_TRACE(werfen ? "buffer throws" : "buffer returns eof");
    // Room for the first answer only; the third line's answer fails.
    VollerPuffer puffer(std::string(kWert).size() + 1, werfen);
    std::ostream out(&puffer);
    std::istringstream in("get Wert\n# no answer\nget Wert\nget Wert\n");
    std::ostringstream meldungen;
    EXPECT_EQ(skriptAusfuehren(in, out, meldungen), kStatusEinAusgabe);
    EXPECT_EQ(puffer.geschrieben, std::string(kWert) + "\n");
    // A buffer that returns eof gives no reason, so the message ends with an empty reason after
    // the colon.
    const std::string grund = werfen ? ": No space left on device" : ": ";
    EXPECT_EQ(
        meldungen.str().rfind("entropielabor-skript: line 3: cannot write the answer" + grund, 0),
        0u)
        << meldungen.str();
    // Whatever exception mask the driver uses while writing, the caller's stream ends with its own
    // mask.
    EXPECT_EQ(out.exceptions(), std::ios::goodbit) << "the caller's stream is left as it was";
  }
}

TEST(SkriptSchreiben, OutputAlreadyBadRunsNothing) {
  std::ostringstream out;
  // The output is bad before the first line, so nothing may run and a message must still be
  // written.
  out.setstate(std::ios::badbit);
  std::istringstream in("click Nutzen\n");
  std::ostringstream meldungen;
  EXPECT_EQ(skriptAusfuehren(in, out, meldungen), kStatusEinAusgabe);
  EXPECT_NE(meldungen.str(), "");
}

// Lines against a bound of 8 bytes: up to the bound a line runs, beyond it the line is
// refused by its number and the session goes on.
struct Grenzfall {
  const char* name;
  std::string session;
  std::string out;
  int status;
};

void PrintTo(const Grenzfall& f, std::ostream* os) {
  *os << f.name;
}

class SkriptZeilengrenze : public testing::TestWithParam<Grenzfall> {};

TEST_P(SkriptZeilengrenze, RefusesLongLinesAndGoesOn) {
  // A bound of 8 bytes: "get Wert" is exactly 8, so it runs, while one more byte, a CR included,
  // makes the line too long.
  const test::Lauf l = test::laufen(GetParam().session, 8);
  EXPECT_EQ(l.out, GetParam().out);
  EXPECT_EQ(l.status, GetParam().status);
  EXPECT_EQ(l.meldungen, "");
}

const std::string kZuLang1 = R"({"error":"line longer than 8 bytes","line":1})"
                             "\n";

// The final LF does not count toward the bound; a comment is measured like any line; and after a
// refused line, even one of 1000 bytes or of NUL bytes, the next line is still read and run.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SkriptZeilengrenze,
    testing::Values(Grenzfall{"ExactlyTheBound", "get Wert\n", std::string(kWert) + "\n", 0},
                    Grenzfall{"BoundWithoutFinalLf", "get Wert", std::string(kWert) + "\n", 0},
                    Grenzfall{"OneByteOver", "get Wert \n", kZuLang1, 1},
                    Grenzfall{"OverWithoutFinalLf", "get Wert ", kZuLang1, 1},
                    Grenzfall{"CrCountsAsAByte", "get Wert\r\n", kZuLang1, 1},
                    Grenzfall{"ALongCommentIsTooLong", "#234567890\n", kZuLang1, 1},
                    Grenzfall{"SessionGoesOnAfterIt",
                              "\n" + std::string(1000, 'x') + "\nget Wert\n",
                              R"({"error":"line longer than 8 bytes","line":2})"
                              "\n" +
                                  std::string(kWert) + "\n",
                              1},
                    Grenzfall{"TwoLongLinesInARow",
                              std::string(20, 'a') + "\n" + std::string(9, '\0') + "\n",
                              kZuLang1 + R"({"error":"line longer than 8 bytes","line":2})"
                                         "\n",
                              1}),
    [](const testing::TestParamInfo<Grenzfall>& i) { return std::string(i.param.name); });

// An endless line: a buffer that produces zeros and watches how much the line keeps.
class NullenPuffer : public std::streambuf {
 public:
  NullenPuffer(std::size_t anzahl, const std::string& zeile) : rest_(anzahl), zeile_(zeile) {
    block_.fill('\0');
  }
  std::size_t hoechsteKapazitaet = 0;

 protected:
  int_type underflow() override {
    // Recorded before the eof check, so the last call, which finds the stream exhausted, counts
    // too.
    hoechsteKapazitaet = std::max(hoechsteKapazitaet, zeile_.capacity());
    if (rest_ == 0) return traits_type::eof();
    // 50 MiB is 52,428,800 bytes, exactly 12,800 full blocks, so the last block is also full.
    const std::size_t n = std::min(rest_, block_.size());
    rest_ -= n;
    setg(block_.data(), block_.data(), block_.data() + n);
    return traits_type::to_int_type(block_[0]);
  }

 private:
  std::size_t rest_;
  // Refers to the caller's string, which must outlive this buffer.
  const std::string& zeile_;
  std::array<char, 4096> block_{};
};

TEST(Zeilenleser, EndlessLineKeepsMemoryBounded) {
  constexpr std::size_t kGrenze = 1000;
  std::string zeile;
  NullenPuffer puffer(std::size_t{50} << 20, zeile);
  // The reader goes through the whole 50 MiB line, answers ZuLang, and holds at most twice the
  // bound meanwhile, not the line.
  EXPECT_EQ(naechsteZeile(puffer, zeile, kGrenze), Gelesen::ZuLang);
  EXPECT_LE(puffer.hoechsteKapazitaet, 2 * kGrenze);
  EXPECT_TRUE(zeile.empty());
  // The over-long line was consumed to its end, so the next call finds only the end of the stream.
  EXPECT_EQ(naechsteZeile(puffer, zeile, kGrenze), Gelesen::Ende);
}

TEST(Zeilenleser, LinesEmptyLinesAndEnd) {
  std::istringstream in("a\n\nb");
  std::string zeile;
  // A bound of 5 bytes; the empty line between LFs is still a line, and "b" counts as a line
  // though no LF follows it.
  EXPECT_EQ(naechsteZeile(*in.rdbuf(), zeile, 5), Gelesen::Zeile);
  EXPECT_EQ(zeile, "a");
  EXPECT_EQ(naechsteZeile(*in.rdbuf(), zeile, 5), Gelesen::Zeile);
  EXPECT_EQ(zeile, "");
  EXPECT_EQ(naechsteZeile(*in.rdbuf(), zeile, 5), Gelesen::Zeile);
  EXPECT_EQ(zeile, "b");
  EXPECT_EQ(naechsteZeile(*in.rdbuf(), zeile, 5), Gelesen::Ende);
}

}  // namespace
}  // namespace el
