/*
 * Measures, cuts, folds and formats UTF-8 text whose positions are given in UTF-16 units. decodeAt
 * underlies the measuring and cutting: it reads one code point and turns an ill-formed byte into a
 * U+FFFD of one unit, so byte offsets and unit counts stay in step. Where ICU is needed, the
 * decoded points are first rebuilt as UTF-16, so indexes mean the same in both. Number parsing,
 * size formatting and replacement do not decode.
 */
#include "Foundation/NSString.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

std::string NSStringWithFormat(const char* format, ...) {
  // Most texts fit the stack buffer and are formatted once.
  char small[256];
  va_list args;
  va_start(args, format);
  va_list copy;
  // vsnprintf uses up the list it is given, so the first pass takes a copy and args stays fresh
  // for the second. A negative size, a formatting error, gives an empty string.
  va_copy(copy, args);
  int size = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  std::string out;
  if (size > 0 && static_cast<std::size_t>(size) < sizeof small) {
    out.assign(small, static_cast<std::size_t>(size));
  } else if (size > 0) {
    out.resize(static_cast<std::size_t>(size));
    std::vsnprintf(out.data(), out.size() + 1, format, args);
  }
  va_end(args);
  return out;
}

std::int64_t NSStringIntegerValue(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    int digit = text[i] - '0';
    // Tests value * 10 + digit > max without overflowing. At 922337203685477580 a 7 still fits and
    // an 8 does not, so "-9223372036854775808" returns the minimum, its exact value, through this
    // line.
    if (value > (max - digit) / 10) return negative ? std::numeric_limits<std::int64_t>::min() : max;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

namespace {
struct CodePoint {
  std::size_t byte;   // offset of its first byte
  std::size_t bytes;  // its length in bytes
  char32_t value;     // U+FFFD for a byte that is not UTF-8
  std::size_t units;  // UTF-16 units: 2 above U+FFFF
};

// The next code point at byte i; an ill-formed byte is one code point of its own.
CodePoint decodeAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  CodePoint bad{i, 1, U'\uFFFD', 1};
  if (lead < 0x80) return {i, 1, lead, 1};
  std::size_t n;
  char32_t value, min;
  if ((lead & 0xE0) == 0xC0) {
    n = 2, value = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3, value = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    n = 4, value = lead & 0x07, min = 0x10000;
  } else {
    return bad;
  }
  if (i + n > text.size()) return bad;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return bad;
    // é is C3 A9: 0x03 shifted by 6 and joined with 0x29 gives 0xE9.
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  // Refuses overlong forms (C0 80 would give 0, below 0x80), surrogates and values past Unicode's
  // end.
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return bad;
  return {i, n, value, value > 0xFFFF ? 2u : 1u};
}

std::vector<CodePoint> decode(const std::string& text) {
  std::vector<CodePoint> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    out.push_back(decodeAt(text, i));
    i += out.back().bytes;
  }
  return out;
}

// The text as UTF-16 for the break iterator, a unit per ill-formed byte as
// everywhere else here.
icu::UnicodeString utf16(const std::vector<CodePoint>& points) {
  icu::UnicodeString out;
  for (const auto& point : points) out.append(static_cast<UChar32>(point.value));
  return out;
}

// One character break iterator per thread: making one reads ICU's rules.
icu::BreakIterator* characterBreaks() {
  // An iterator holds its current text and position, so threads cannot share one. Null if ICU
  // could not make it, and it stays null for that thread.
  thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  return iterator.get();
}

}  // namespace

std::size_t NSStringUTF16Length(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    auto point = decodeAt(text, i);
    units += point.units;
    i += point.bytes;
  }
  return units;
}

NSRange NSStringRangeOfComposedCharacterSequenceAtIndex(const std::string& text, std::size_t utf16Index) {
  auto units = utf16(decode(text));
  auto length = static_cast<std::size_t>(units.length());
  if (utf16Index >= length) return {length, 0};
  auto* breaks = characterBreaks();
  if (!breaks) return {utf16Index, 1};
  breaks->setText(units);
  // following finds the first boundary after the index and previous steps back to the cluster's
  // start. For e, U+0301, x and index 1 that is 2, then 0, giving {0, 2}.
  auto end = breaks->following(static_cast<std::int32_t>(utf16Index));
  auto start = breaks->previous();
  return {static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
}

std::string NSStringSubstringToUTF16Index(const std::string& text, std::size_t utf16Index) {
  std::size_t unit = 0, i = 0;
  while (i < text.size()) {
    auto point = decodeAt(text, i);
    // An index inside a surrogate pair cuts before it: "a😀" cut at 2 gives "a", since 1 + 2 is
    // past 2.
    if (unit + point.units > utf16Index) break;
    unit += point.units;
    i += point.bytes;
  }
  return text.substr(0, i);
}

std::string NSStringPrefixOfUTF16Length(const std::string& text, std::size_t maxUnits) {
  if (NSStringUTF16Length(text) <= maxUnits) return text;
  auto range = NSStringRangeOfComposedCharacterSequenceAtIndex(text, maxUnits);
  // The cluster is the one holding the first unit to drop. For a, e, U+0301 and maxUnits 2 it is
  // {1, 2}, so the cut falls at 1 and gives "a"; a first cluster longer than maxUnits leaves
  // nothing.
  return NSStringSubstringToUTF16Index(text, range.length > 1 ? range.location : maxUnits);
}

std::size_t NSStringUTF8SequenceLength(std::string_view text, std::size_t i) {
  auto point = decodeAt(text, i);
  // A real U+FFFD takes three bytes, so only a one-byte one marks an ill-formed byte.
  return point.value == U'\uFFFD' && point.bytes == 1 && static_cast<unsigned char>(text[i]) >= 0x80 ? 0 : point.bytes;
}

bool NSStringIsValidUTF8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto bytes = NSStringUTF8SequenceLength(text, i);
    if (bytes == 0) return false;
    i += bytes;
  }
  return true;
}

// Folding can change the length (ß becomes ss), so offsets into the result do not fit the original
// text.
std::string NSStringByFoldingCase(const std::string& text) {
  auto units = utf16(decode(text));
  units.foldCase(U_FOLD_CASE_DEFAULT);
  std::string out;
  units.toUTF8String(out);
  return out;
}

std::string NSStringByTrimmingWhitespaceAndNewlines(const std::string& text) {
  auto points = decode(text);
  std::size_t first = 0, end = points.size();
  while (first < end && u_isUWhiteSpace(static_cast<UChar32>(points[first].value))) ++first;
  while (end > first && u_isUWhiteSpace(static_cast<UChar32>(points[end - 1].value))) --end;
  if (first == end) return {};
  std::size_t from = points[first].byte;
  return text.substr(from, points[end - 1].byte + points[end - 1].bytes - from);
}

std::string NSStringByReplacingOccurrences(const std::string& text, const std::string& target,
                                           const std::string& replacement) {
  // An empty target would match without moving from on, and the loop would not end.
  if (target.empty()) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(target, from)) != std::string::npos; from = at + target.size())
    out.append(text, from, at - from).append(replacement);
  out.append(text, from, std::string::npos);
  return out;
}

std::string NSStringFormattedWithSize(std::uint64_t bytes) {
  if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  static const char* const kUnits[] = {"KB", "MB", "GB", "TB", "PB"};
  double value = static_cast<double>(bytes) / 1000;
  std::size_t unit = 0;
  // 1,500,000 goes to 1500 KB, then 1.5 MB. PB is the last unit, so larger values keep growing in
  // it.
  while (value >= 1000 && unit + 1 < std::size(kUnits)) {
    value /= 1000;
    ++unit;
  }
  return value < 100 ? NSStringWithFormat("%.1f %s", value, kUnits[unit])
                     : NSStringWithFormat("%.0f %s", value, kUnits[unit]);
}
