/*
 * Checks the generated "None" tile by drawing it into a recording context and reading back the
 * operations, so no pixels are compared. Explicit colours give a fixed image, while the form
 * without colours gives one with separate light and dark versions. Empty sizes and missing colours
 * give no image at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppKit/NSGraphicsContext.h"
#include "SettingsServiceClient/VLPSUIUtil.h"
#include "Starling/Controls.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLTypography.h"

using Kind = NSGraphicsContext::Operation::Kind;

TEST(NoneIconTest, DrawsBackgroundAndCentredTitle) {
  // The title is looked up in the string table, so the table is loaded before the image is
  // generated.
  starling_controls::loadStringTable({{"LN_None_75803", "None"}});
  NSColor title = NSColor::withHex(0x111111, 0x111111);
  NSColor background = NSColor::withHex(0xEEEEEE, 0xEEEEEE);
  // An odd side length puts the centre at 31.5, which makes the rounding of the text offset
  // visible.
  auto image = VLPSUIUtil::generateNoneIconWithSize({63, 63}, title, background);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), (NSSize{63, 63}));

  NSGraphicsContext context;
  ASSERT_TRUE(image->drawInContext(context));
  // The count is asserted before the operations are indexed. Their order matters too: a fill drawn
  // after the title would cover it.
  ASSERT_EQ(context.operations().size(), 2u);
  const auto& fill = context.operations()[0];
  EXPECT_EQ(fill.kind, Kind::Fill);
  EXPECT_EQ(fill.rect, (NSRect{{0, 0}, {63, 63}}));
  EXPECT_EQ(fill.color, background);
  const auto& text = context.operations()[1];
  EXPECT_EQ(text.kind, Kind::Text);
  EXPECT_EQ(text.text, "None");
  EXPECT_EQ(text.color, title);
  EXPECT_EQ(text.font.typography, 6);
  // The offset from the centre is rounded up: an odd text width or height
  // moves the text up and left by the extra half point.
  NSSize measured = NSAttributedString("None", fontWithTypograph(6, false)).size();
  EXPECT_EQ(text.rect.size, measured);
  // For example, a text width of 25 has half 12.5, rounded up to 13, so the text starts at 18.5
  // instead of 19.
  EXPECT_DOUBLE_EQ(text.rect.origin.x, 31.5 - std::ceil(measured.width * 0.5));
  EXPECT_DOUBLE_EQ(text.rect.origin.y, 31.5 - std::ceil(measured.height * 0.5));
}

TEST(NoneIconTest, MissingColourOrEmptySizeAnswersNil) {
  NSColor c = NSColor::withHex(1, 1);
  struct Case {
    NSSize size;
    std::optional<NSColor> title, background;
  } cases[] = {
      {{0, 20}, c, c}, {{20, 0}, c, c}, {{-5, 20}, c, c}, {{20, 20}, std::nullopt, c}, {{20, 20}, c, std::nullopt},
  };
  // One bad value is enough: a zero or negative side, or either colour missing, while the other
  // arguments stay valid.
  for (const auto& k : cases)
    EXPECT_FALSE(VLPSUIUtil::generateNoneIconWithSize(k.size, k.title, k.background))
        << k.size.width << "x" << k.size.height;
  EXPECT_FALSE(VLPSUIUtil::generateNoneIconWithSize({0, 20}));
}

TEST(NoneIconTest, LightAndDarkFormsUseTheTokensOfEachAppearance) {
  auto image = std::dynamic_pointer_cast<StarlingImage>(VLPSUIUtil::generateNoneIconWithSize({112, 63}));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), (NSSize{112, 63}));
  for (bool dark : {false, true}) {
    // Each form is drawn by itself and compared with the tokens resolved for the same appearance.
    auto form = dark ? image->darkImage() : image->lightImage();
    ASSERT_TRUE(form);
    NSGraphicsContext context;
    ASSERT_TRUE(form->drawInContext(context));
    ASSERT_EQ(context.operations().size(), 2u);
    EXPECT_EQ(context.operations()[0].color, StarlingColor::colorWithTokenName("borderSubtleNeutral", dark));
    EXPECT_EQ(context.operations()[1].color, StarlingColor::colorWithTokenName("textStrongNeutral", dark));
  }
  // Makes sure the two appearances differ in the title colour; if they were equal, the loop above
  // could not notice swapped forms.
  EXPECT_NE(StarlingColor::colorWithTokenName("textStrongNeutral", false),
            StarlingColor::colorWithTokenName("textStrongNeutral", true));
}
