#include <gtest/gtest.h>

#include "Foundation/NSJSONSerialization.h"

namespace {
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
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
  for (std::string_view bad : {"123\0"sv, "123\0garbage"sv, "{} \0{}"sv, "\"a\0b\""sv, "\0"sv, "1 2"sv, "[1]]"sv,
                               "{}{}"sv, "true false"sv}) {
    std::string error;
    EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(bad, &error).has_value()) << bad;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(NSJSONSerialization::JSONObjectWithData(" 123 \n\t"), nlohmann::json(123));
  EXPECT_EQ(NSJSONSerialization::JSONObjectWithData("\"a\\u0000b\""), nlohmann::json(std::string("a\0b", 3)));
}

TEST(JSONTest, NestingIsLimitedToSixtyFourLevels) {
  EXPECT_TRUE(NSJSONSerialization::JSONObjectWithData(nested(64)).has_value());
  std::string error;
  EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(nested(65), &error).has_value());
  EXPECT_NE(error.find("deeper than 64"), std::string::npos);
  EXPECT_TRUE(NSJSONSerialization::JSONObjectWithData(R"({"a":)" + nested(63) + "}").has_value());
  EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(R"({"a":)" + nested(64) + "}").has_value());
  // Far too deep and unterminated: refused by the depth check, not by running out of stack or memory.
  EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(std::string(1'000'000, '[')).has_value());
  EXPECT_FALSE(NSJSONSerialization::JSONObjectWithData(std::string(100, '{')).has_value());
}
