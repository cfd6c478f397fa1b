/*
 * Checks the text, height, drawing and accessibility answers of an error cell. Drawing is observed
 * by pushing a recording graphics context, letting the cell draw and then filtering the recorded
 * operations by kind.
 */
#include <gtest/gtest.h>

#include "AppKit/NSGraphicsContext.h"
#include "SettingDialog/Widgets/VLErrorInfoCell.h"
#include "Starling/StarlingColor.h"

namespace {
using Kind = NSGraphicsContext::Operation::Kind;

// The cell draws inside the constructor, and the context is popped before it ends. Several
// drawings can therefore exist in one test, each holding only its own operations.
struct Drawing {
  explicit Drawing(VLErrorInfoCell& cell, NSRect frame) {
    NSGraphicsContext::push(&context);
    cell.drawWithFrame(frame, nullptr);
    NSGraphicsContext::pop();
  }
  // Returns copies in the order they were drawn.
  std::vector<NSGraphicsContext::Operation> of(Kind kind) const {
    std::vector<NSGraphicsContext::Operation> out;
    for (const auto& op : context.operations())
      if (op.kind == kind) out.push_back(op);
    return out;
  }
  NSGraphicsContext context;
};

const NSFont kBold14 = NSFont::boldSystemFontOfSize(14);
const NSFont kRegular14 = NSFont::systemFontOfSize(14);
}  // namespace

TEST(ErrorInfoCellTest, InfoTextAndHeightFollowTheTitle) {
  VLErrorInfoCell cell;
  cell.setInfoString(std::string("Speak for ten seconds."));
  EXPECT_FALSE(cell.cellInfo());  // no title: nothing to show
  EXPECT_EQ(cell.cellSize(), (NSSize{404, 50}));
  // An empty title counts as no title, just like an unset one.
  cell.setTitleString(std::string());
  EXPECT_FALSE(cell.cellInfo());

  cell.setTitleString(std::string("Voice print saved"));
  cell.setInfoString(std::nullopt);
  auto title = cell.cellInfo();
  ASSERT_TRUE(title);
  ASSERT_EQ(title->runs().size(), 1u);
  EXPECT_EQ(title->runs()[0].text, "Voice print saved");
  EXPECT_EQ(title->runs()[0].attributes.font, kBold14);
  EXPECT_EQ(title->runs()[0].attributes.color, StarlingColor::vlPriTextColor());
  EXPECT_EQ(cell.cellSize(), (NSSize{404, 50 + 18}));  // one line of 14 points

  // 40 characters of 8.4 points wrap once at the text width of 312.
  cell.setInfoString(std::string(40, 'x'));
  auto both = cell.cellInfo();
  ASSERT_TRUE(both);
  // The runs are the title, the line break and the info text; the break already has the regular
  // font.
  ASSERT_EQ(both->runs().size(), 3u);
  EXPECT_EQ(both->string(), "Voice print saved\n" + std::string(40, 'x'));
  EXPECT_EQ(both->runs()[1].attributes.font, kRegular14);
  EXPECT_EQ(both->runs()[2].attributes.font, kRegular14);
  EXPECT_EQ(both->runs()[2].attributes.color, StarlingColor::vlPriTextColor());
  // 312 / 8.4 leaves room for 37 characters a line, so 40 take two. With the title that makes
  // three lines of 18, and 50 + 54 = 104.
  EXPECT_EQ(cell.cellSize(), (NSSize{404, 50 + 3 * 18}));
}

TEST(ErrorInfoCellTest, DrawsOutlineIconAndTextInTheirBoxes) {
  VLErrorInfoCell cell;
  cell.setBorderColor(NSColor::withHex(0xE02828, 0xFF5C5C));
  cell.setTitleString(std::string("Microphone not found"));
  cell.setInfoString(std::string("Connect one and try again."));
  cell.setInfoImage(std::make_shared<NSImage>("icon_error", NSSize{16, 16}));

  Drawing drawn(cell, NSMakeRect(0, 0, 404, 100));
  auto strokes = drawn.of(Kind::Stroke);
  ASSERT_EQ(strokes.size(), 1u);
  // The outline lies 6 points inside the frame: 404 - 12 = 392 and 100 - 12 = 88.
  EXPECT_EQ(strokes[0].rect, NSMakeRect(6, 6, 392, 88));
  EXPECT_EQ(strokes[0].xRadius, 6);
  EXPECT_EQ(strokes[0].yRadius, 6);
  EXPECT_EQ(strokes[0].lineWidth, 2);
  EXPECT_EQ(strokes[0].color, NSColor::withHex(0xE02828, 0xFF5C5C));
  // Content box: the outline inset by 16 and 12.
  auto images = drawn.of(Kind::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].text, "icon_error");
  // The content box starts at 6 + 16 = 22 and 6 + 12 = 18 and measures 360 x 64; the icon begins
  // at its left edge, two points below its top.
  EXPECT_EQ(images[0].rect, NSMakeRect(22, 20, 16, 16));
  auto texts = drawn.of(Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Microphone not found");
  // All three runs share one box, which starts after the icon and a gap of 8: 22 + 16 + 8 = 46,
  // leaving 360 - 24 = 336.
  for (const auto& text : texts) EXPECT_EQ(text.rect, NSMakeRect(46, 18, 336, 64));

  cell.setInfoImage(nullptr);
  Drawing plain(cell, NSMakeRect(0, 0, 404, 100));
  EXPECT_TRUE(plain.of(Kind::Image).empty());
  // Without an icon only the gap of 8 remains, so the text starts at 30 and gains 16 points of
  // width.
  EXPECT_EQ(plain.of(Kind::Text).at(0).rect, NSMakeRect(30, 18, 352, 64));

  cell.setTitleString(std::nullopt);
  // With no title the outline is still drawn, only without text.
  Drawing empty(cell, NSMakeRect(0, 0, 404, 50));
  EXPECT_EQ(empty.of(Kind::Stroke).size(), 1u);
  EXPECT_TRUE(empty.of(Kind::Text).empty());
}

TEST(ErrorInfoCellTest, ReadsAsASelectedTextFieldNamedByItsTitle) {
  VLErrorInfoCell cell;
  cell.setTitleString(std::string("Recording failed"));
  cell.setAccessibilityValueDescription("Try again later.");
  EXPECT_EQ(cell.accessibilityRole(), "AXTextField");
  // The label comes from the title, while the value description is set separately and handed back
  // as given.
  EXPECT_EQ(cell.accessibilityLabel(), "Recording failed");
  EXPECT_TRUE(cell.isAccessibilityElement());
  EXPECT_TRUE(cell.isAccessibilitySelected());
  EXPECT_EQ(cell.accessibilityValueDescription(), "Try again later.");
}
