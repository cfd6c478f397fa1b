#include <gtest/gtest.h>

#include <string>

#include "Foundation/VLKitShared.h"

namespace {
struct Named {
  explicit Named(std::string n) : name(std::move(n)) {}
  std::string name;
};
}  // namespace

// Two accessors of one type keep two objects; each is made once, by its
// first call, with that call's arguments.
TEST(KitSharedTest, OneObjectPerTypeAndTagMadeByTheFirstCall) {
  const auto& a = VLKitShared<Named, struct First>("first");
  const auto& b = VLKitShared<Named, struct Second>("second");
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->name, "first");
  EXPECT_EQ(b->name, "second");
  const auto& again = VLKitShared<Named, struct First>(std::string("other arguments"));
  EXPECT_EQ(again.get(), a.get());
  EXPECT_EQ(a->name, "first");
}
