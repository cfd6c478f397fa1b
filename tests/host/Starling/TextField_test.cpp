#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Starling/VLTextField.h"

// A secret field overwrites every byte its text ever used before the text
// is replaced, also those past the end of a text that shrank through the
// plain field's own calls.
TEST(TextFieldTest, ASecretFieldOverwritesItsWholeBuffer) {
  VLTextField field(NSRect{});
  field.setSecretText(true);
  field.setStringValue(std::string(40, 'K'));
  static_cast<NSTextField&>(field).setStringValue("short");
  const char* buffer = field.stringValue().data();
  const std::size_t capacity = field.stringValue().capacity();
  field.setStringValue("x");
  // A short text is copied into the buffer it replaces, which stays readable.
  ASSERT_EQ(field.stringValue().data(), buffer);
  EXPECT_EQ(std::string_view(buffer, capacity).find('K'), std::string_view::npos);
  EXPECT_EQ(std::string_view(buffer, capacity).find("short"), std::string_view::npos);
}
