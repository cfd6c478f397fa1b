#include <gtest/gtest.h>

#include <string>

#include "Foundation/NSString.h"

namespace {
std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}
const std::string kGrinning = "\xF0\x9F\x98\x80";      // U+1F600, a surrogate pair
const std::string kAcute = "\xCC\x81";                 // U+0301 combining acute accent
const std::string kFamily = kGrinning + "\xE2\x80\x8D" + kGrinning;  // emoji ZWJ sequence, 5 units
const std::string kFlag = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";        // two regional indicators
}  // namespace

TEST(StringUTF16Test, CountsAndCutsWithoutSplittingComposedCharacters) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t units;
    std::string cut;  // NSStringPrefixOfUTF16Length(text, 100)
  };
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NSStringUTF16Length(c.text), c.units);
    EXPECT_EQ(NSStringPrefixOfUTF16Length(c.text, 100), c.cut);
    EXPECT_LE(NSStringUTF16Length(NSStringPrefixOfUTF16Length(c.text, 100)), 100u);
  }
}

TEST(StringUTF16Test, ComposedSequenceRanges) {
  const std::string text = "a" + kGrinning + "e" + kAcute + kFamily + kFlag + "z";
  struct Case {
    std::size_t index;
    NSRange range;
  };
  const Case cases[] = {{0, {0, 1}},  {1, {1, 2}},  {2, {1, 2}},   {3, {3, 2}},   {4, {3, 2}},
                        {5, {5, 5}},  {9, {5, 5}},  {10, {10, 4}}, {13, {10, 4}}, {14, {14, 1}},
                        {15, {15, 0}}, {99, {15, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(NSStringRangeOfComposedCharacterSequenceAtIndex(text, c.index), c.range);
  }
  // A flag is two indicators; a third starts a new sequence.
  EXPECT_EQ(NSStringRangeOfComposedCharacterSequenceAtIndex(kFlag + "\xF0\x9F\x87\xA9", 4), (NSRange{4, 2}));
}

TEST(StringUTF16Test, ValidatesUTF8AndReplacesText) {
  EXPECT_TRUE(NSStringIsValidUTF8("plain " + kGrinning + " \xEF\xBF\xBD"));
  EXPECT_FALSE(NSStringIsValidUTF8("\xC3"));              // truncated
  EXPECT_FALSE(NSStringIsValidUTF8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(NSStringIsValidUTF8("\xED\xA0\x80"));      // a lone surrogate
  EXPECT_FALSE(NSStringIsValidUTF8("\xF4\x90\x80\x80"));  // above U+10FFFF
  // Ill-formed bytes still count one unit each, so a cut never reads past them.
  EXPECT_EQ(NSStringUTF16Length("a\xFF" "b"), 3u);

  EXPECT_EQ(NSStringByReplacingOccurrences("a\r\nb\r\n", "\r\n", ""), "ab");
  EXPECT_EQ(NSStringByReplacingOccurrences("aaa", "aa", "b"), "ba");
  EXPECT_EQ(NSStringByReplacingOccurrences("abc", "", "x"), "abc");
}
