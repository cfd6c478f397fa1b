/*
 * Checks the XML property list reader and writer against each other and against fixed
 * expectations. Values are held as JSON and mostly compared through their dumps, which show number
 * types that == would blur. The reader must refuse bad text, out-of-range numbers and nesting
 * beyond 64 levels with a reason, and the writer must refuse whatever the reader would not take
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "Foundation/NSPropertyListSerialization.h"
#include "support/TaskEnvironment.h"

namespace {
using json = nlohmann::json;

// Wraps a body in the header and root element, so a case lists only the value under test. An empty
// body gives a plist with no value, which is refused.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// The innermost array is empty and counts as a level, so nested(2) is two levels deep.
std::string nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<array>";
  for (int i = 0; i < depth; ++i) text += "</array>";
  return text;
}

// A dump tells an integer from a real and -0.0 from 0.0, where == does not.
std::string typed(const std::optional<json>& value) { return value ? value->dump() : "refused"; }

TEST(PropertyListTest, ReadsEachKindOfValue) {
  const std::string info = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Example//DTD PLIST 1.0//EN" "http://example.com/PropertyList-1.0.dtd">
<!-- a component's Info.plist -->
<plist version="1.0">
<dict>
	<key>CFBundleVersion</key>
	<string>5.0.1</string>
	<key>Sizes</key>
	<array><integer>-9223372036854775808</integer><integer> +9223372036854775807 </integer><real>2.5</real></array>
	<key>Flags</key>
	<dict><key>on</key><true/><key>off</key><false></false></dict>
	<key>Blob</key>
	<data>
	  AAEC
	  Aw==
	</data>
	<key>When</key>
	<date>2026-01-01T00:00:00Z</date>
	<key></key>
	<string/>
</dict>
</plist>
)";
  std::string error;
  auto value = NSPropertyListSerialization::propertyListWithData(info, &error);
  ASSERT_TRUE(value.has_value()) << error;
  // Data stays base64 text with its line breaks and indentation removed, and a date stays the
  // string it was written as. An integer may have spaces around it and a plus sign, and an empty
  // key is a key like the others. The order of keys plays no part, since the library sorts them
  // before dumping.
  EXPECT_EQ(typed(value), json({{"CFBundleVersion", "5.0.1"},
                                {"Sizes", {INT64_MIN, INT64_MAX, 2.5}},
                                {"Flags", {{"on", true}, {"off", false}}},
                                {"Blob", "AAECAw=="},
                                {"When", "2026-01-01T00:00:00Z"},
                                {"", ""}})
                              .dump());
}

// Text, reals and integers the way JSON takes them: what is not UTF-8, not
// a decimal number or out of range is refused, where it used to slip through
// (and throw at a later dump) or turn into INT64_MAX.
TEST(PropertyListTest, TakesAndRefusesValuesAsTheJSONReaderDoes) {
  struct Case {
    std::string body;
    std::string expected;  // the value's dump, or "refused"
  };
  // The character references test both edges of the surrogate range: D7FF and E000 are taken, D800
  // and DFFF refused, and 55296 is D800 again in decimal. Bad UTF-8 is refused in keys and
  // comments too, not just in strings. Reals are looser than JSON numbers, as "+.5" and "3." are
  // taken, and "2" stays a real and dumps as 2.0. Integers must fit int64, so 9223372036854775808,
  // one past its maximum, is refused. Of two equal keys the last one wins.
  const Case cases[] = {
      {"<string>&lt;&gt;&amp;&quot;&apos; &#233;&#xE9;&#X1F600; caf\xC3\xA9</string>",
       "\"<>&\\\"' \xC3\xA9\xC3\xA9\xF0\x9F\x98\x80 caf\xC3\xA9\""},
      {"<string>&#xD7FF;&#xE000;&#x10FFFF;</string>", "\"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\""},
      {"<string>&#xD800;</string>", "refused"},
      {"<string>&#xDFFF;</string>", "refused"},
      {"<string>&#55296;</string>", "refused"},
      {"<string>&#x110000;</string>", "refused"},
      {"<string>&#x;</string>", "refused"},
      {"<string>&nbsp;</string>", "refused"},
      {"<string>a &amp b</string>", "refused"},
      {"<string>\xFF</string>", "refused"},
      {"<string>\xC3</string>", "refused"},
      {"<string>\xC0\xAF</string>", "refused"},
      {"<string>\xED\xA0\x80</string>", "refused"},
      {"<dict><key>\xFE</key><true/></dict>", "refused"},
      {"<!-- \xFF --><true/>", "refused"},
      {"<real>1.5</real>", "1.5"},
      {"<real> -0.0 </real>", "-0.0"},
      {"<real>1e2</real>", "100.0"},
      {"<real>+.5</real>", "0.5"},
      {"<real>3.</real>", "3.0"},
      {"<real>2</real>", "2.0"},
      {"<real>1e-400</real>", "0.0"},
      {"<real>1.7976931348623157e308</real>", "1.7976931348623157e+308"},
      {"<real>nan</real>", "refused"},
      {"<real>NAN</real>", "refused"},
      {"<real>inf</real>", "refused"},
      {"<real>-Infinity</real>", "refused"},
      {"<real>0x1p3</real>", "refused"},
      {"<real>1e400</real>", "refused"},
      {"<real>-1e400</real>", "refused"},
      {"<real>1.5.</real>", "refused"},
      {"<real></real>", "refused"},
      {"<integer>-0</integer>", "0"},
      {"<integer>007</integer>", "7"},
      {"<integer>9223372036854775808</integer>", "refused"},
      {"<integer>-9223372036854775809</integer>", "refused"},
      {"<integer>18446744073709551615</integer>", "refused"},
      {"<integer>99999999999999999999999</integer>", "refused"},
      {"<integer>1.5</integer>", "refused"},
      {"<integer>0x10</integer>", "refused"},
      {"<integer/>", "refused"},
      {"<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>", "{\"a\":2}"},
      {"<dict><key>a</key></dict>", "refused"},
      {"<dict><string>a</string><true/></dict>", "refused"},
      {"<array><true/>", "refused"},
      {"<null/>", "refused"},
      {"", "refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    std::string error;
    auto value = NSPropertyListSerialization::propertyListWithData(plist(c.body), &error);
    EXPECT_EQ(typed(value), c.expected);
    // An error text and a value exclude each other: a refusal has to give a reason, and a success
    // has to leave the string empty.
    EXPECT_EQ(error.empty(), value.has_value()) << error;
  }
  // The reason names the fault.
  const std::pair<std::string, std::string> reasons[] = {
      {"<string>\xFF</string>", "not UTF-8"},
      {"<string>&#xD800;</string>", "character reference"},
      {"<real>nan</real>", "not a decimal real"},
      {"<real>1e400</real>", "out of range"},
      {"<integer>9223372036854775808</integer>", "out of range"},
      {nested(65), "deeper than 64"},
  };
  // Matching a fragment leaves the rest of the wording free to change, but these fragments must
  // stay in the messages.
  for (const auto& [body, reason] : reasons) {
    std::string error;
    EXPECT_FALSE(NSPropertyListSerialization::propertyListWithData(plist(body), &error));
    EXPECT_NE(error.find(reason), std::string::npos) << body << ": " << error;
  }
}

TEST(PropertyListTest, NestingIsLimitedToSixtyFourLevels) {
  // An empty array dumps as a pair of brackets, so 64 levels come out as 64 opening and 64 closing
  // ones.
  EXPECT_EQ(typed(NSPropertyListSerialization::propertyListWithData(plist(nested(64)))),
            std::string(64, '[') + std::string(64, ']'));
  EXPECT_FALSE(NSPropertyListSerialization::propertyListWithData(plist(nested(65))));
  // A dictionary is a level like an array, so one around 64 arrays makes 65.
  EXPECT_FALSE(NSPropertyListSerialization::propertyListWithData(plist("<dict><key>k</key>" + nested(64) + "</dict>")));
  // Far too deep and unclosed: refused by the depth check, not by running out of stack.
  std::string deep;
  // Each round opens one more dictionary as the value of the last one's key, so the text is valid
  // up to the point where the depth limit is passed.
  for (int i = 0; i < 100000; ++i) deep += "<dict><key>k</key>";
  EXPECT_FALSE(NSPropertyListSerialization::propertyListWithData(plist(deep)));
}

// What the writer writes reads back the same, types included; what the
// reader would refuse, the writer refuses instead of writing it (a NaN used
// to go out as <real>null</real>).
TEST(PropertyListTest, WritesOnlyWhatReadsBack) {
  // The values are picked for what a round trip could lose: characters that need escaping, also
  // inside a key, the sign of -0.0, both int64 limits, a real that needs exact digits, the
  // smallest denormal, and empty containers.
  json value = {{"text", "<a & b> caf\xC3\xA9 \xF0\x9F\x98\x80"},
                {"numbers", {0, -1, INT64_MIN, INT64_MAX, 0.1, -0.0, 1e300, std::numeric_limits<double>::denorm_min()}},
                {"flags", {true, false}},
                {"empty", {{"array", json::array()}, {"dict", json::object()}}},
                {"a&b", "<key>"}};
  auto data = NSPropertyListSerialization::dataWithPropertyList(value);
  ASSERT_TRUE(data.has_value());
  // Comparing dumps also catches a real that comes back as an integer.
  EXPECT_EQ(typed(NSPropertyListSerialization::propertyListWithData(*data)), value.dump());

  json deep = json::array();  // 64 levels, as deep as the reader goes
  // The empty array is the first level and 63 wraps bring it to 64; the refused cases below wrap
  // it once more to reach 65.
  for (int i = 0; i < 63; ++i) deep = json::array({deep});
  auto deepData = NSPropertyListSerialization::dataWithPropertyList(deep);
  ASSERT_TRUE(deepData.has_value());
  EXPECT_TRUE(NSPropertyListSerialization::propertyListWithData(*deepData));

  TaskEnvironment env;
  // The faults sit in nested values and in a key as well as at the top, so the writer has to check
  // the whole tree.
  const struct {
    json value;
    const char* reason;
  } refused[] = {
      {{{"gain", std::nan("")}}, "not finite"},
      {{std::numeric_limits<double>::infinity()}, "not finite"},
      {-std::numeric_limits<double>::infinity(), "not finite"},
      {{{"size", std::numeric_limits<std::uint64_t>::max()}}, "out of range"},
      {{{"name", "\xFF"}}, "not UTF-8"},
      {{{"\xC3", 1}}, "not UTF-8"},
      {json::array({deep}), "deeper than 64"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.reason);
    std::string error;
    EXPECT_FALSE(NSPropertyListSerialization::dataWithPropertyList(c.value, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    auto file = env.tempDirectory() / "refused.plist";
    // The file form must refuse the same values and leave no file behind. The cases share one
    // path, so a file left by one of them would fail the later ones too.
    EXPECT_FALSE(NSPropertyListSerialization::writePropertyListToFile(c.value, file));
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  // An unsigned number is judged by its value and not by its stored type: the int64 maximum held
  // as unsigned is written, while the uint64 maximum above is out of range.
  EXPECT_TRUE(NSPropertyListSerialization::dataWithPropertyList(
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
}

}  // namespace
