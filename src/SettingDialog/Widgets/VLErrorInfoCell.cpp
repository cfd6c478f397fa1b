/*
 * Sizes and draws a boxed message inside a text view from the cell's image, border colour, title
 * and info text. cellInfo builds the styled text anew for each call, cellSize measures it to tell
 * the layout how tall the box is, and drawWithFrame paints the outline, the image and the same
 * text. Measuring and drawing must keep using matching widths, or the text no longer fits its box.
 */
#include "SettingDialog/Widgets/VLErrorInfoCell.h"

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSGraphicsContext.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kCellWidth = 404;
// The box leaves 404 - 2 * 6 - 2 * 16 = 360 points inside its insets; an image 40 wide and the gap
// of 8 leave exactly this 312 for the text.
constexpr double kTextWidth = 312;
constexpr double kBaseHeight = 50;
constexpr double kBorderInset = 6;
constexpr double kBorderRadius = 6;
constexpr double kBorderLineWidth = 2;
constexpr double kContentInsetX = 16;
constexpr double kContentInsetY = 12;
constexpr double kImageTopOffset = 2;
constexpr double kTextGap = 8;
constexpr double kFontSize = 14;
}  // namespace

std::optional<NSMutableAttributedString> VLErrorInfoCell::cellInfo() const {
  if (!titleString_ || titleString_->empty()) return std::nullopt;
  const NSColor color = StarlingColor::vlPriTextColor();
  NSMutableAttributedString text(*titleString_, {color, NSFont::boldSystemFontOfSize(kFontSize)});
  if (infoString_ && !infoString_->empty()) {
    NSStringAttributes regular{color, NSFont::systemFontOfSize(kFontSize)};
    text.appendString("\n", regular);
    text.appendString(*infoString_, regular);
  }
  return text;
}

NSSize VLErrorInfoCell::cellSize() const {
  auto info = cellInfo();
  // Without a title the height is the bare 50. The insets take 2 * 6 + 2 * 12 = 36 of it, so the
  // text has 14 points to spare.
  return {kCellWidth, kBaseHeight + (info ? VLUtil::heightForWidth(kTextWidth, *info) : 0)};
}

void VLErrorInfoCell::drawWithFrame(NSRect cellFrame, NSView* controlView) {
  NSTextAttachmentCell::drawWithFrame(cellFrame, controlView);
  auto& context = NSGraphicsContext::currentContext();

  NSRect border = NSInsetRect(cellFrame, kBorderInset, kBorderInset);
  context.setStrokeColor(borderColor_);
  auto outline = NSBezierPath::bezierPathWithRoundedRect(border, kBorderRadius, kBorderRadius);
  outline.setLineWidth(kBorderLineWidth);
  outline.stroke();

  NSRect content = NSInsetRect(border, kContentInsetX, kContentInsetY);
  double imageWidth = 0;
  if (infoImage_) {
    NSSize size = infoImage_->size();
    context.drawImage(*infoImage_,
                      NSMakeRect(content.minX(), content.minY() + kImageTopOffset, size.width, size.height));
    imageWidth = size.width;
  }
  if (auto info = cellInfo()) {
    info->drawWithRect(NSMakeRect(content.minX() + imageWidth + kTextGap, content.minY(),
                                  content.width() - imageWidth - kTextGap, content.height()),
                       NSStringDrawingUsesLineFragmentOrigin);
  }
}
