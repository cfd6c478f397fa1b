#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// printf-style formatting, as stringWithFormat: with C format specifiers.
std::string NSStringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// formattedStringWithSize: a byte count as a size ("512 bytes", "1.5 KB",
// "2.3 MB"; units of 1000, one decimal place below 100).
std::string NSStringFormattedWithSize(std::uint64_t bytes);

// integerValue: leading blanks, optional sign, decimal digits; 0 when none.
std::int64_t NSStringIntegerValue(const std::string& text);

// Strings are UTF-8; these count and cut them as NSString does, in UTF-16
// units. Bytes that are not UTF-8 count as one unit each.
struct NSRange {
  std::size_t location = 0;
  std::size_t length = 0;
  bool operator==(const NSRange&) const = default;
};

// length: the number of UTF-16 units.
std::size_t NSStringUTF16Length(const std::string& text);
// rangeOfComposedCharacterSequenceAtIndex:, in UTF-16 units: the grapheme
// cluster around the index, as Unicode's rules (through ICU) draw them. An
// index at or past the end gives {length, 0}.
NSRange NSStringRangeOfComposedCharacterSequenceAtIndex(const std::string& text, std::size_t utf16Index);
// substringToIndex: with a UTF-16 index that falls on a character boundary.
std::string NSStringSubstringToUTF16Index(const std::string& text, std::size_t utf16Index);
// At most maxUnits UTF-16 units, never splitting a composed character: the cut
// moves back to the start of the sequence it would split.
std::string NSStringPrefixOfUTF16Length(const std::string& text, std::size_t maxUnits);
// Whether the bytes are well-formed UTF-8 (stringWithUTF8String: answers nil otherwise).
bool NSStringIsValidUTF8(std::string_view text);
// The bytes of the well-formed UTF-8 sequence that starts at byte i (below
// the text's size); 0 when that byte starts none.
std::size_t NSStringUTF8SequenceLength(std::string_view text, std::size_t i);
// stringByFoldingWithOptions: with NSCaseInsensitiveSearch: Unicode's full
// case folding (through ICU), so É and é fold alike, and Straße as STRASSE;
// texts that fold alike match ignoring case. A byte that is not UTF-8 folds
// to U+FFFD.
std::string NSStringByFoldingCase(const std::string& text);
// stringByTrimmingCharactersInSet: with the whitespace-and-newline set:
// every character of Unicode's White_Space property at either end.
std::string NSStringByTrimmingWhitespaceAndNewlines(const std::string& text);
// stringByReplacingOccurrencesOfString:withString:.
std::string NSStringByReplacingOccurrences(const std::string& text, const std::string& target,
                                           const std::string& replacement);
