#include "Foundation/NSJSONSerialization.h"

#include <locale.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using json = nlohmann::json;

// Reads JSON text straight from memory and builds the value in place. It
// takes and refuses what the library's strict parser does (a leading UTF-8
// byte order mark skipped, strings checked as UTF-8, numbers typed unsigned,
// signed or floating as the library types them, the last of repeated keys
// kept), since peers and stored texts were written for that parser; it exists
// because the library's reader, which keeps every byte it reads for its error
// messages, cost most of the time of each small bus frame.
class Reader {
 public:
  explicit Reader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

  bool document(json& out) { return start() && value(out) && finish(); }

  bool objectMembers(const NSJSONSerialization::MemberBlock& member) {
    if (!start()) return false;
    if (p_ == end_ || *p_ != '{') {
      json other;
      if (value(other) && finish()) error = "not an object";
      return false;
    }
    // What the block does not read is read here, into one value for all.
    json skipped;
    return members([&](std::string_view key) {
             MemberCursor cursor(*this);
             member(key, cursor);
             if (!cursor.used) cursor.ok = value(skipped);
             return cursor.ok;
           }) &&
           finish();
  }

  std::string error;

 private:
  // One member's value, read as the block asks.
  struct MemberCursor final : NSJSONSerialization::MemberValue {
    explicit MemberCursor(Reader& reader) : reader(reader) {}
    bool readString(std::string& into) override {
      if (used) return false;
      used = true;
      if (reader.p_ != reader.end_ && *reader.p_ == '"') {
        into.clear();
        return ok = reader.string(into);
      }
      json other;
      ok = reader.value(other);
      return false;
    }
    void read(json& into) override {
      if (used) return;
      used = true;
      ok = reader.value(into);
    }
    Reader& reader;
    bool used = false;
    bool ok = true;
  };

  static unsigned char byte(char c) { return static_cast<unsigned char>(c); }

  bool fail() {
    if (error.empty()) error = "malformed JSON at byte " + std::to_string(p_ - begin_);
    return false;
  }

  bool start() {
    if (p_ != end_ && byte(*p_) == 0xEF) {
      if (end_ - p_ < 3 || byte(p_[1]) != 0xBB || byte(p_[2]) != 0xBF) return fail();
      p_ += 3;
    }
    skipSpace();
    return true;
  }

  bool finish() {
    skipSpace();
    return p_ == end_ || fail();
  }

  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool value(json& out) {
    if (p_ == end_) return fail();
    switch (*p_) {
      case '{':
        return object(out);
      case '[':
        return array(out);
      case '"': {
        // Over a string (the members' reused value) its storage is kept.
        if (auto* kept = out.get_ptr<std::string*>()) {
          kept->clear();
          return string(*kept);
        }
        std::string text;
        if (!string(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        return literal("true", 4) && (out = true, true);
      case 'f':
        return literal("false", 5) && (out = false, true);
      case 'n':
        return literal("null", 4) && (out = nullptr, true);
      default:
        return number(out);
    }
  }

  bool literal(const char* word, std::size_t length) {
    if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return fail();
    p_ += length;
    return true;
  }

  // Refused as soon as it opens, so hostile nesting costs no more than the
  // limit allows.
  bool enter() {
    if (++depth_ <= NSJSONSerialization::kMaxDepth) return true;
    error = "nested deeper than " + std::to_string(NSJSONSerialization::kMaxDepth) + " levels";
    return false;
  }

  // The members of an object, `take(key)` reading each one's value. A key
  // without escapes is seen in the text itself, without a copy.
  template <typename Take>
  bool members(Take&& take) {
    if (!enter()) return false;
    ++p_;
    skipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      --depth_;
      return true;
    }
    std::string decoded;
    for (;;) {
      if (p_ == end_ || *p_ != '"') return fail();
      std::string_view key;
      if (!keyText(key, decoded)) return false;
      skipSpace();
      if (p_ == end_ || *p_ != ':') return fail();
      ++p_;
      skipSpace();
      if (!take(key)) return false;
      skipSpace();
      if (p_ == end_) return fail();
      if (*p_ == '}') break;
      if (*p_ != ',') return fail();
      ++p_;
      skipSpace();
    }
    ++p_;
    --depth_;
    return true;
  }

  bool keyText(std::string_view& key, std::string& decoded) {
    const char* run = p_ + 1;
    const char* q = run;
    while (q != end_ && kPlain[byte(*q)]) ++q;
    if (q != end_ && *q == '"') {
      key = std::string_view(run, static_cast<std::size_t>(q - run));
      p_ = q + 1;
      return true;
    }
    decoded.clear();
    if (!string(decoded)) return false;
    key = decoded;
    return true;
  }

  bool object(json& out) {
    out = json::object();
    auto& members = *out.get_ptr<json::object_t*>();
    return this->members([&](std::string_view key) {
      // Keys usually come sorted, as this system writes them.
      json* slot;
      if (members.empty() || members.rbegin()->first < key) {
        slot = &members.emplace_hint(members.end(), key, nullptr)->second;
      } else {
        auto it = members.find(key);
        if (it == members.end()) it = members.emplace(key, nullptr).first;
        slot = &it->second;
        *slot = nullptr;
      }
      return value(*slot);
    });
  }

  bool array(json& out) {
    if (!enter()) return false;
    ++p_;
    out = json::array();
    auto& items = *out.get_ptr<json::array_t*>();
    skipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      --depth_;
      return true;
    }
    for (;;) {
      items.emplace_back();
      if (!value(items.back())) return false;
      skipSpace();
      if (p_ == end_) return fail();
      if (*p_ == ']') break;
      if (*p_ != ',') return fail();
      ++p_;
      skipSpace();
    }
    ++p_;
    --depth_;
    return true;
  }

  bool digit() const { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; }
  void digits() {
    while (digit()) ++p_;
  }

  bool number(json& out) {
    const char* start = p_;
    bool negative = *p_ == '-';
    if (negative) ++p_;
    if (!digit()) return fail();
    if (*p_ == '0')
      ++p_;
    else
      digits();
    bool integral = true;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (!digit()) return fail();
      digits();
      integral = false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!digit()) return fail();
      digits();
      integral = false;
    }
    if (integral) {
      std::uint64_t magnitude = 0;
      bool overflow = false;
      for (const char* d = start + (negative ? 1 : 0); d != p_; ++d)
        overflow = overflow || __builtin_mul_overflow(magnitude, 10u, &magnitude) ||
                   __builtin_add_overflow(magnitude, static_cast<std::uint64_t>(*d - '0'), &magnitude);
      if (!overflow && !negative) {
        out = magnitude;
        return true;
      }
      constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
      if (!overflow && magnitude <= kMostNegative) {
        out = magnitude == kMostNegative ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
        return true;
      }
      // Out of the integers' range: a floating number, as the library reads it.
    }
    return floating(start, out);
  }

  bool floating(const char* start, json& out) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::string text(start, p_);  // strtod needs its end
    double number = strtod_l(text.c_str(), nullptr, c);
    if (!std::isfinite(number)) {
      p_ = start;
      error = "number overflow at byte " + std::to_string(start - begin_);
      return false;
    }
    out = number;
    return true;
  }

  // Bytes a string holds as they are: printable ASCII but the quote and the
  // backslash.
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();

  bool string(std::string& out) {
    ++p_;
    for (;;) {
      const char* run = p_;
      const char* q = p_;
      while (q != end_ && kPlain[byte(*q)]) ++q;
      p_ = q;
      out.append(run, static_cast<std::size_t>(p_ - run));
      if (p_ == end_) return fail();
      unsigned char c = byte(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c == '\\') {
        if (!escape(out)) return false;
      } else if (!multibyte(out)) {
        return false;
      }
    }
  }

  // A UTF-8 sequence as RFC 3629 allows it: no overlong forms, no
  // surrogates, nothing past U+10FFFF; control characters are refused.
  bool multibyte(std::string& out) {
    unsigned char lead = byte(*p_);
    unsigned char low = 0x80, high = 0xBF;
    int continuation;
    if (lead >= 0xC2 && lead <= 0xDF) {
      continuation = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      continuation = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      continuation = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return fail();
    }
    if (end_ - p_ <= continuation) {
      p_ = end_;
      return fail();
    }
    for (int i = 1; i <= continuation; ++i) {
      unsigned char next = byte(p_[i]);
      if (next < low || next > high) {
        p_ += i;
        return fail();
      }
      low = 0x80;
      high = 0xBF;
    }
    out.append(p_, static_cast<std::size_t>(continuation + 1));
    p_ += continuation + 1;
    return true;
  }

  bool escape(std::string& out) {
    ++p_;
    if (p_ == end_) return fail();
    char c = *p_++;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out.push_back(c);
        return true;
      case 'b':
        out.push_back('\b');
        return true;
      case 'f':
        out.push_back('\f');
        return true;
      case 'n':
        out.push_back('\n');
        return true;
      case 'r':
        out.push_back('\r');
        return true;
      case 't':
        out.push_back('\t');
        return true;
      case 'u':
        break;
      default:
        --p_;
        return fail();
    }
    std::uint32_t code;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return fail();
    if (code >= 0xD800 && code <= 0xDBFF) {
      // Only the low half of a pair may follow.
      std::uint32_t second;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fail();
      p_ += 2;
      if (!hex4(second)) return false;
      if (second < 0xDC00 || second > 0xDFFF) return fail();
      code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
    }
    appendUTF8(out, code);
    return true;
  }

  bool hex4(std::uint32_t& code) {
    code = 0;
    for (int i = 0; i < 4; ++i, ++p_) {
      if (p_ == end_) return fail();
      char c = *p_;
      std::uint32_t nibble;
      if (c >= '0' && c <= '9')
        nibble = static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        nibble = static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        nibble = static_cast<std::uint32_t>(c - 'A' + 10);
      else
        return fail();
      code = (code << 4) | nibble;
    }
    return true;
  }

  static void appendUTF8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  const char* const begin_;
  const char* p_;
  const char* const end_;
  int depth_ = 0;
};

// JSON text never holds a raw NUL, and a reader that took one for the end of
// the input would let what follows it go unseen.
bool hasNul(std::string_view data, std::string* error) {
  const void* nul = data.empty() ? nullptr : std::memchr(data.data(), '\0', data.size());
  if (nul && error)
    *error = "malformed JSON: NUL byte at " + std::to_string(static_cast<const char*>(nul) - data.data());
  return nul != nullptr;
}

}  // namespace

std::optional<nlohmann::json> NSJSONSerialization::JSONObjectWithData(std::string_view data, std::string* error) {
  if (hasNul(data, error)) return std::nullopt;
  json value;
  Reader reader(data);
  if (!reader.document(value)) {
    if (error) *error = reader.error;
    return std::nullopt;
  }
  return value;
}

bool NSJSONSerialization::readObjectMembers(std::string_view data, const MemberBlock& member, std::string* error) {
  if (hasNul(data, error)) return false;
  Reader reader(data);
  if (!reader.objectMembers(member)) {
    if (error) *error = reader.error;
    return false;
  }
  return true;
}
