/*
 * Checks how NSJSONPayload reads typed values out of a parsed JSON dictionary. Numbers and
 * booleans convert to the width asked for, while a missing key, a value of another type or a
 * payload that is no dictionary gives an empty answer instead of an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"

namespace {
using json = nlohmann::json;
constexpr auto kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr auto kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr auto kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr auto kInt64Min = std::numeric_limits<std::int64_t>::min();
}  // namespace

TEST(JSONPayloadTest, NumbersAndBooleansReadAsTheWidthAskedClampedAndCut) {
  struct Case {
    json value;
    std::optional<std::int32_t> int32;
    std::optional<std::int64_t> int64;
    std::optional<std::uint8_t> uint8;
    std::optional<bool> boolean;
  };
  // A value out of range stops at the nearest limit and a fraction is cut toward zero: as uint8,
  // 300 reads as 255 and -7 as 0, while 2.9 reads as 2 and -2.9 as -2 where the type is signed.
  // 9.3e18 lies just above the int64 maximum of about 9.22e18, so it clamps too. Strings, null and
  // arrays are never converted, not even "7".
  const Case cases[] = {
      {7, 7, 7, 7, true},
      {-7, -7, -7, 0, true},
      {0, 0, 0, 0, false},
      {true, 1, 1, 1, true},
      {false, 0, 0, 0, false},
      {2.9, 2, 2, 2, true},
      {-2.9, -2, -2, 0, true},
      {0.25, 0, 0, 0, true},  // a fraction is YES though it reads as 0
      {300, 300, 300, 255, true},
      {json(std::uint64_t{18446744073709551615u}), kInt32Max, kInt64Max, 255, true},
      {json(kInt64Min), kInt32Min, kInt64Min, 0, true},
      {1e300, kInt32Max, kInt64Max, 255, true},
      {-1e300, kInt32Min, kInt64Min, 0, true},
      {9.3e18, kInt32Max, kInt64Max, 255, true},
      {std::nan(""), 0, 0, 0, false},
      {std::numeric_limits<double>::infinity(), kInt32Max, kInt64Max, 255, true},
      {"7", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {json::array({1}), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // NaN and infinity both dump as null, so the trace alone doesn't tell those cases apart.
    SCOPED_TRACE(c.value.dump());
    json payload = {{"v", c.value}};
    NSJSONPayload reader(payload);
    EXPECT_EQ(reader.integer<std::int32_t>("v"), c.int32);
    EXPECT_EQ(reader.integer<std::int64_t>("v"), c.int64);
    EXPECT_EQ(reader.integer<std::uint8_t>("v"), c.uint8);
    EXPECT_EQ(reader.boolean("v"), c.boolean);
  }
}

TEST(JSONPayloadTest, LookUpsAnswerOnlyForTheirTypeAndNothingForAMissingKeyOrANonDictionary) {
  auto payload =
      *NSJSONSerialization::JSONObjectWithData(R"({"s": "text", "d": {"k": 1}, "a": [1, 2], "n": 5, "null": null})");
  NSJSONPayload reader(payload);
  EXPECT_EQ(reader.string("s"), "text");
  EXPECT_EQ(reader.string("n"), std::nullopt);
  ASSERT_NE(reader.dictionary("d"), nullptr);
  // A nested dictionary is read by wrapping it in a reader of its own.
  EXPECT_EQ(NSJSONPayload(*reader.dictionary("d")).integer<int>("k"), 1);
  EXPECT_EQ(reader.dictionary("a"), nullptr);
  ASSERT_NE(reader.array("a"), nullptr);
  EXPECT_EQ(reader.array("a")->size(), 2u);
  EXPECT_EQ(reader.array("d"), nullptr);
  // value() is what tells a null that is present from a missing key; the typed look-ups answer
  // nothing for both.
  ASSERT_NE(reader.value("null"), nullptr);  // present, of no type the others read
  EXPECT_EQ(reader.integer<int>("null"), std::nullopt);
  EXPECT_EQ(reader.value("missing"), nullptr);
  EXPECT_EQ(reader.boolean("missing"), std::nullopt);

  // The array holds a dictionary that does have "s", so this also shows that a look-up doesn't
  // search an array's elements.
  for (const json& notADictionary : {json(nullptr), json(5), json("s"), json::array({json{{"s", "x"}}})}) {
    NSJSONPayload other(notADictionary);
    EXPECT_EQ(other.value("s"), nullptr) << notADictionary.dump();
    EXPECT_EQ(other.string("s"), std::nullopt);
  }
}
