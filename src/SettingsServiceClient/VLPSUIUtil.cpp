/*
 * Draws the "None" tile, a localized word centred on a filled background. The form that takes only
 * a size resolves the colour tokens once for light and once for dark, has the other form draw
 * each, and joins the two images into one.
 */
#include "SettingsServiceClient/VLPSUIUtil.h"

#include <cmath>

#include "AppKit/NSAttributedString.h"
#include "AppKit/NSGraphicsContext.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

std::shared_ptr<NSImage> VLPSUIUtil::generateNoneIconWithSize(NSSize size) {
  auto form = [size](bool dark) {
    return generateNoneIconWithSize(size, StarlingColor::colorWithTokenName("textStrongNeutral", dark),
                                    StarlingColor::colorWithTokenName("borderSubtleNeutral", dark));
  };
  return StarlingImage::initImageWithLight(form(false), form(true));
}

std::shared_ptr<NSImage> VLPSUIUtil::generateNoneIconWithSize(NSSize size, std::optional<NSColor> titleColor,
                                                              std::optional<NSColor> backgroundColor) {
  // Written as !(x > 0) so that a NaN width or height is refused along with zero and negative
  // ones.
  if (!titleColor || !backgroundColor || !(size.width > 0) || !(size.height > 0)) return nullptr;
  // The colours are captured by value because the handler can run when the image is drawn, after
  // this call has returned.
  return NSImage::imageWithSize(size, [title = *titleColor, background = *backgroundColor](NSRect rect) {
    NSGraphicsContext& context = NSGraphicsContext::currentContext();
    context.setFillColor(background);
    context.fill(rect);
    NSAttributedString text(localizedString("LN_None_75803"),
                            stringAttributesWithColor(title, fontWithTypograph(6, false), 0));
    NSSize measured = text.size();
    // Half the text size is rounded up before it is taken from the centre. In a tile 100 wide,
    // text 31 wide starts at 50 - 16 = 34, not 34.5.
    NSRect textRect{{rect.origin.x + rect.size.width * 0.5 - std::ceil(measured.width * 0.5),
                     rect.origin.y + rect.size.height * 0.5 - std::ceil(measured.height * 0.5)},
                    measured};
    context.drawString(text, textRect);
    return true;
  });
}
