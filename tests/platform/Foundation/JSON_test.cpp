/*
 * Checks the JSON reader in both its forms: JSONObjectWithData, which returns a whole value, and
 * readObjectMembers, which hands an object's members to a block one at a time. Both must refuse
 * malformed text, trailing content and nesting beyond 64 levels with a reason rather than an
 * exception. The nlohmann parser serves as the reference for what is accepted and which values
 * come out.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/NSJSONSerialization.h"

namespace {
using json = nlohmann::json;

// The innermost pair is an empty array that counts as a level itself: nested(2) is "[[]]", two
// levels.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Equal down to the type of every number and the bits of every float.
bool same(const json& a, const json& b) {
  // The type is compared first because the library's == finds 1 and 1.0 equal, which would hide an
  // integer read as a float.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    // The library keeps an object's keys sorted, so equal objects iterate in step, and the size
    // check above keeps y from running past its end.
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
      if (x.key() != y.key() || !same(*x, *y)) return false;
    return true;
  }
  if (a.is_array()) return std::equal(a.begin(), a.end(), b.begin(), same);
  if (a.is_number_float()) {
    double x = a.get<double>(), y = b.get<double>();
    // Comparing bytes tells -0.0 from 0.0, which == does not.
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  return a == b;
}
}  // namespace

TEST(JSONTest, ParsesValuesAndAnswersErrorsInsteadOfThrowing) {
  auto value = NSJSONSerialization::JSONObjectWithData(R"({"from":"clips","n":[1,2.5,null,true]})");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ((*value)["from"], "clips");
  EXPECT_EQ((*value)["n"].size(), 4u);
  EXPECT_TRUE(NSJSONSerialization::JSONObjectWithData("\"plain\"").has_value());

  for (std::string_view bad : {"", "{", "{\"a\":}", "[1,]", "{} trailing", "\"\xff\xfe\"", "{\"a\":1 /*c*/}"}) {
    std::string error;
    EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(bad, &error).has_value()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(JSONTest, NothingMayFollowTheValue) {
  using namespace std::string_view_literals;
  // A NUL byte ends the input for the library's reader: whatever follows it
  // must not slip through.
  for (std::string_view bad :
       {"123\0"sv, "123\0garbage"sv, "{} \0{}"sv, "\"a\0b\""sv, "\0"sv, "1 2"sv, "[1]]"sv, "{}{}"sv, "true false"sv}) {
    // The texts carry the sv suffix so that their length counts the NUL bytes; built from a plain
    // char pointer, "123\0garbage" would be just "123" and would rightly be accepted.
    std::string error;
    EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(bad, &error).has_value()) << bad;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(NSJSONSerialization::JSONObjectWithData(" 123 \n\t"), nlohmann::json(123));
  // Only a raw NUL is refused. Written as an escape it is an ordinary character, and the expected
  // string needs its length of 3 spelled out to keep it.
  EXPECT_EQ(NSJSONSerialization::JSONObjectWithData("\"a\\u0000b\""), nlohmann::json(std::string("a\0b", 3)));
}

TEST(JSONTest, NestingIsLimitedToSixtyFourLevels) {
  EXPECT_TRUE(NSJSONSerialization::JSONObjectWithData(nested(64)).has_value());
  std::string error;
  EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(nested(65), &error).has_value());
  EXPECT_NE(error.find("deeper than 64"), std::string::npos);
  // The object is a level too: one plus 63 arrays makes the 64 allowed, and one plus 64 is
  // refused.
  EXPECT_TRUE(NSJSONSerialization::JSONObjectWithData(R"({"a":)" + nested(63) + "}").has_value());
  EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(R"({"a":)" + nested(64) + "}").has_value());
  // Far too deep and unterminated: refused by the depth check, not by running out of stack or memory.
  EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(std::string(1'000'000, '[')).has_value());
  EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(std::string(100, '{')).has_value());
}

// Peers and stored texts were written for the library's strict parser: the
// same texts are taken and refused, and give the same values, number types
// included.
TEST(JSONTest, ReadsWhatTheLibrarysStrictParserReads) {
  struct Case {
    std::string text;
    bool accepted;
  };
  // Many cases sit right at a limit. The bytes ED A0 80 would encode a surrogate and F4 90 80 80 a
  // code point above U+10FFFF, so both are refused. 18446744073709551616 is one more than an
  // unsigned 64-bit integer holds, yet it is accepted and becomes a float. 1e-400 is accepted as
  // it merely underflows, while 1e400 has no finite value and is refused.
  const Case cases[] = {
      {"\xEF\xBB\xBF{\"a\":1}", true},
      {"\xEF\xBB{}", false},
      {" \xEF\xBB\xBF"
       "1",
       false},
      {R"("\ud83d\ude00 \u00e9 \u00E9 \u0000 \" \\ \/ \b\f\n\r\t")", true},
      {R"("\ud83d")", false},
      {R"("\ude00")", false},
      {R"("\ud83d\u0041")", false},
      {R"("\u12G4")", false},
      {R"("\x")", false},
      {"\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \x7f\"", true},
      {"\"\xc0\x80\"", false},
      {"\"\xe0\x9f\xbf\"", false},
      {"\"\xed\xa0\x80\"", false},
      {"\"\xf0\x8f\xbf\xbf\"", false},
      {"\"\xf4\x90\x80\x80\"", false},
      {"\"\xf5\x80\x80\x80\"", false},
      {"\"\xc3\"", false},
      {"\"\xe2\x82\"", false},
      {"\"\x1f\"", false},
      {"\"\t\"", false},
      {"\"open", false},
      {"[0,-0,1,-1,18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809]", true},
      {"[1.5,-0.0,1e2,1E-2,2.5e+3,1e-400,123456789012345678901234567890,0.1]", true},
      {"1e400", false},
      {"-1e400", false},
      {"01", false},
      {"-", false},
      {"1.", false},
      {".5", false},
      {"1e", false},
      {"1e+", false},
      {"+1", false},
      {"0x1", false},
      {"- 1", false},
      {"[true,false,null]", true},
      {"tru", false},
      {"nulll", false},
      {"True", false},
      {R"({"a":1,"b":2,"a":{"c":3}})", true},
      {R"({"b":1,"a":2,"c":[]})", true},
      {" \t\r\n[ 1 , { \"a\" : [ ] } ]\n", true},
      {"[1 2]", false},
      {R"({"a" 1})", false},
      {R"({"a":1,})", false},
      {"{,}", false},
      {"{1:2}", false},
      {"[", false},
      {"]", false},
      {R"({"a":1}})", false},
      {"/*x*/1", false},
      {"\f1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto ours = NSJSONSerialization::JSONObjectWithData(c.text);
    // With exceptions off, the library marks a refused text by returning a discarded value.
    auto library = json::parse(c.text, nullptr, /*allow_exceptions=*/false);
    EXPECT_EQ(ours.has_value(), c.accepted);
    // The library is held to the same column as our reader, so a wrong expectation in the table
    // fails here instead of passing unnoticed.
    EXPECT_EQ(!library.is_discarded(), c.accepted);
    if (ours && !library.is_discarded()) {
      EXPECT_TRUE(same(*ours, library)) << ours->dump() << " " << library.dump();
    }
  }
}

TEST(JSONTest, AnObjectsMembersComeOneByOneUnderTheSameChecks) {
  std::vector<std::pair<std::string, json>> members;
  auto take = [&](std::string_view key, NSJSONSerialization::MemberValue& value) {
    json read;
    value.read(read);
    members.emplace_back(std::string(key), std::move(read));
  };
  // Members arrive in the order of the text and repeats are kept: "b" comes twice with "a"
  // between, where a parsed object would hold a single "b". A leading byte order mark is allowed
  // here as well.
  ASSERT_TRUE(NSJSONSerialization::readObjectMembers("\xEF\xBB\xBF { \"b\":1, \"a\":[2], \"b\":\"x\" } ", take));
  EXPECT_EQ(members, (std::vector<std::pair<std::string, json>>{{"b", 1}, {"a", {2}}, {"b", "x"}}));
  EXPECT_TRUE(NSJSONSerialization::readObjectMembers("{}", take));

  struct Case {
    std::string text;
    std::string reason;
  };
  using namespace std::string_literals;
  // Being malformed outranks being the wrong kind of value: "[1]" is reported as not an object,
  // but the unclosed "[1" as malformed.
  const Case refused[] = {
      {"[1]", "not an object"},      {R"("text")", "not an object"},
      {"[1", "malformed"},           {"", "malformed"},
      {R"({"a":1} x)", "malformed"}, {R"({"a":1,"b":})", "malformed"},
      {"{\"a\":1}\0"s, "NUL"},       {R"({"a":)" + nested(64) + "}", "deeper than 64"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    EXPECT_FALSE(NSJSONSerialization::readObjectMembers(c.text, take, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Dropping what the earlier calls collected makes the count below stand for this text alone.
  members.clear();
  EXPECT_TRUE(NSJSONSerialization::readObjectMembers(R"({"a":)" + nested(63) + "}", take));
  EXPECT_EQ(members.size(), 1u);

  // A value read as text is text only; one the block leaves is still checked.
  std::vector<std::string> texts;
  auto asText = [&](std::string_view key, NSJSONSerialization::MemberValue& value) {
    std::string text = "untouched";
    // A failed readString must leave its argument as it was, so "untouched" has to show up again
    // in the text recorded for b and for the key c"d.
    texts.push_back(std::string(key) + "=" + (value.readString(text) ? text : "not text, " + text));
  };
  ASSERT_TRUE(NSJSONSerialization::readObjectMembers(R"({"a":"x\u00e9","b":[1,"y"],"c\"d":7,"e":""})", asText));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"a=x\xc3\xa9", "b=not text, untouched", "c\"d=not text, untouched", "e="}));
  auto leave = [](std::string_view, NSJSONSerialization::MemberValue&) {};
  EXPECT_TRUE(NSJSONSerialization::readObjectMembers(R"({"a":{"b":[1,2]},"c":"d"})", leave));
  // The fault in each text lies inside a member's value, so it is found only if values the block
  // skips, or fails to read as text, are still parsed in full.
  for (const char* text : {R"({"a":[1,]})", R"({"a":"\x"})", R"({"a":01})", R"({"a":{"b":}})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(NSJSONSerialization::readObjectMembers(text, leave));
    EXPECT_FALSE(NSJSONSerialization::readObjectMembers(text, asText));
  }
}
