/*
 * Checks string functions that measure in UTF-16 units while the text itself is held as UTF-8
 * bytes in a std::string. Characters spanning several units are built once as constants, then
 * placed after plain padding so that a cut or an index lands inside them; the answer must keep or
 * drop such a character whole. Expected positions and lengths are therefore units, not bytes.
 * Separate checks cover UTF-8 validity, replacement and trimming.
 */
#include <gtest/gtest.h>

#include <string>

#include "Foundation/NSString.h"

namespace {
// Here n counts copies of the piece, not bytes or units: 120 copies of a three-byte character give
// 360 bytes but 120 units.
std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}
const std::string kGrinning = "\xF0\x9F\x98\x80";                        // U+1F600, a surrogate pair
const std::string kAcute = "\xCC\x81";                                   // U+0301 combining acute accent
// Built from kGrinning, so it must stay below it: constants in one file are initialized from top
// to bottom. The joiner adds one unit between two pairs, 2 + 1 + 2.
const std::string kFamily = kGrinning + "\xE2\x80\x8D" + kGrinning;      // emoji ZWJ sequence, 5 units
const std::string kFlag = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";            // two regional indicators
const std::string kHangulJamo = "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8";  // U+1100 U+1161 U+11A8: one syllable
const std::string kHangulLVT = "\xEA\xB0\x80\xE1\x86\xA8";               // U+AC00 then a trailing jamo U+11A8
const std::string kThai = "\xE0\xB8\x81\xE0\xB9\x88";                    // U+0E01 with the tone mark U+0E48
const std::string kDevanagari = "\xE0\xA4\x95\xE0\xA4\xBF";              // U+0915 with the spacing vowel sign U+093F
const std::string kIdeographicSpace = "\xE3\x80\x80";                    // U+3000
const std::string kNoBreakSpace = "\xC2\xA0";                            // U+00A0
const std::string kZeroWidthSpace = "\xE2\x80\x8B";                      // U+200B, not white space
}  // namespace

TEST(StringUTF16Test, CountsAndCutsWithoutSplittingComposedCharacters) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t units;
    // The 100 is also written into the calls below and into the padding of the rows, so changing
    // the limit means recomputing the table.
    std::string cut;  // NSStringPrefixOfUTF16Length(text, 100)
  };
  // The padding decides where the cut falls. With 99 letters, "e" is unit 99 and its accent unit
  // 100, so a cut after 100 units would keep the "e" without its accent; the whole pair goes and
  // 99 units remain. With 98 letters, a surrogate pair fills units 98 and 99 and still fits.
  const Case cases[] = {
      {"ascii under the limit", "abc", 3, "abc"},
      {"150 plain characters", repeat("a", 150), 150, repeat("a", 100)},
      {"exactly 100", repeat("a", 100), 100, repeat("a", 100)},
      {"pair straddling unit 100", repeat("a", 99) + kGrinning + "b", 102, repeat("a", 99)},
      {"pair ending at unit 100", repeat("a", 98) + kGrinning + "bc", 102, repeat("a", 98) + kGrinning},
      {"combining mark at unit 100", repeat("a", 99) + "e" + kAcute + "x", 102, repeat("a", 99)},
      {"two marks on a base at 98", repeat("a", 98) + "e" + kAcute + kAcute + "x", 102, repeat("a", 98)},
      {"ZWJ sequence across the cut", repeat("a", 97) + kFamily, 102, repeat("a", 97)},
      {"flag across the cut", repeat("a", 98) + kFlag, 102, repeat("a", 98)},
      {"three-byte characters", repeat("\xE4\xB8\xAD", 120), 120, repeat("\xE4\xB8\xAD", 100)},
      {"Hangul jamo across the cut", repeat("a", 98) + kHangulJamo, 101, repeat("a", 98)},
      {"Hangul syllable and trailing jamo", repeat("a", 99) + kHangulLVT, 101, repeat("a", 99)},
      {"Thai tone mark at unit 100", repeat("a", 99) + kThai, 101, repeat("a", 99)},
      {"CR LF at unit 99", repeat("a", 99) + "\r\n", 101, repeat("a", 99)},
      {"Devanagari spacing mark at unit 100", repeat("a", 99) + kDevanagari, 101, repeat("a", 99)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NSStringUTF16Length(c.text), c.units);
    EXPECT_EQ(NSStringPrefixOfUTF16Length(c.text, 100), c.cut);
    EXPECT_LE(NSStringUTF16Length(NSStringPrefixOfUTF16Length(c.text, 100)), 100u);
  }
}

TEST(StringUTF16Test, ComposedSequenceRanges) {
  // Units by position: "a" 0, the face 1-2, "e" with its accent 3-4, the family 5-9, the flag
  // 10-13, "z" 14, which makes 15 in all.
  const std::string text = "a" + kGrinning + "e" + kAcute + kFamily + kFlag + "z";
  struct Case {
    std::size_t index;
    NSRange range;
  };
  // Both the first and a later unit of a sequence must give the same range. An index at the end or
  // beyond it, 15 or 99, gives an empty range at 15.
  const Case cases[] = {{0, {0, 1}}, {1, {1, 2}},   {2, {1, 2}},   {3, {3, 2}},   {4, {3, 2}},   {5, {5, 5}},
                        {9, {5, 5}}, {10, {10, 4}}, {13, {10, 4}}, {14, {14, 1}}, {15, {15, 0}}, {99, {15, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(NSStringRangeOfComposedCharacterSequenceAtIndex(text, c.index), c.range);
  }
  // A flag is two indicators; a third starts a new sequence.
  EXPECT_EQ(NSStringRangeOfComposedCharacterSequenceAtIndex(kFlag + "\xF0\x9F\x87\xA9", 4), (NSRange{4, 2}));
}

TEST(StringUTF16Test, ValidatesUTF8AndReplacesText) {
  // The last three bytes are U+FFFD itself, properly encoded: the replacement character is valid
  // text, not a sign of damage.
  EXPECT_TRUE(NSStringIsValidUTF8("plain " + kGrinning + " \xEF\xBF\xBD"));
  EXPECT_FALSE(NSStringIsValidUTF8("\xC3"));              // truncated
  EXPECT_FALSE(NSStringIsValidUTF8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(NSStringIsValidUTF8("\xED\xA0\x80"));      // a lone surrogate
  EXPECT_FALSE(NSStringIsValidUTF8("\xF4\x90\x80\x80"));  // above U+10FFFF
  // Ill-formed bytes still count one unit each, so a cut never reads past them.
  EXPECT_EQ(NSStringUTF16Length("a\xFF"
                                "b"),
            3u);

  EXPECT_EQ(NSStringByReplacingOccurrences("a\r\nb\r\n", "\r\n", ""), "ab");
  // Matches are taken from the left and do not overlap: the first two letters become "b" and the
  // third stays. An empty search string, next, changes nothing.
  EXPECT_EQ(NSStringByReplacingOccurrences("aaa", "aa", "b"), "ba");
  EXPECT_EQ(NSStringByReplacingOccurrences("abc", "", "x"), "abc");
}

TEST(StringUTF16Test, ScriptsJoinAsUnicodeSaysAndTrimmingKnowsUnicodeWhiteSpace) {
  // Nine units: four sequences of two, at 0, 2, 4 and 6, then "z" at 8. Index 9 is the end and
  // gives an empty range.
  const std::string text = kHangulLVT + kThai + "\r\n" + kDevanagari + "z";
  struct Case {
    std::size_t index;
    NSRange range;
  };
  const Case ranges[] = {{0, {0, 2}}, {1, {0, 2}}, {2, {2, 2}}, {3, {2, 2}}, {4, {4, 2}},
                         {5, {4, 2}}, {6, {6, 2}}, {7, {6, 2}}, {8, {8, 1}}, {9, {9, 0}}};
  for (const auto& c : ranges) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(NSStringRangeOfComposedCharacterSequenceAtIndex(text, c.index), c.range);
  }

  struct Trim {
    std::string text;
    std::string trimmed;
  };
  // Only the ends are trimmed, so the space inside "a b" stays. Text that is all white space
  // becomes empty.
  const Trim trims[] = {
      {" \t\n a b \r\n", "a b"},
      {kIdeographicSpace, ""},  // a folder name of one ideographic space is blank
      {kNoBreakSpace + "x" + kIdeographicSpace + "\xE2\x80\xA8", "x"},  // ...and a line separator
      {kZeroWidthSpace + "x", kZeroWidthSpace + "x"},
      {"\xFF ", "\xFF"},  // an ill-formed byte is not white space
      {"", ""},
  };
  for (const auto& c : trims) EXPECT_EQ(NSStringByTrimmingWhitespaceAndNewlines(c.text), c.trimmed) << c.text;
}
