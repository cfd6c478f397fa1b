/*
 * Draws the rounded outline behind a text and measures the height that the text needs together
 * with an optional tip box. The text and the tip are the shared state: new text drops the tip, and
 * a new tip replaces the one before. Both setters rebuild the accessibility label from that state,
 * while resizing the frame is left to the caller, who asks for the fitting height afterwards.
 */
#include "Setting/Audio/VLVoicePrintTextView.h"

#include <cmath>

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSMutableAttributedString.h"
#include "SettingDialog/Widgets/VLErrorInfoCell.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLUtil.h"

namespace {
constexpr double kContainerInset = 24;
constexpr double kTextWidth = 424 - 2 * kContainerInset;
NSColor tipOutline() { return NSColor::withHex(0x525280, 0x525280, 0.18); }
}  // namespace

void VLVoicePrintTextView::updateContent(const std::string& text) {
  content_ = text;
  tip_.reset();
  setAccessibilityLabel(accessibilityText());
  setNeedsDisplay(true);
}

void VLVoicePrintTextView::showTip(const std::string& title, const std::string& info, std::uint64_t state) {
  // Must stay equal to the controller's Failed value, which arrives here as a plain integer.
  constexpr std::uint64_t kFailed = 4;
  tip_ = std::make_shared<VLErrorInfoCell>();
  if (state == kFailed) {
    tip_->setBorderColor(StarlingColor::colorWithTokenName("vlErrorRedColor"));
    tip_->setInfoImage(resourceImage("notice_banner_error"));
  } else {
    tip_->setBorderColor(tipOutline());
    tip_->setInfoImage(resourceImage("Help_Info"));
  }
  tip_->setTitleString(title);
  tip_->setInfoString(info);
  tip_->setAccessibilityValueDescription(info);
  // Comes after the title and info are set, since accessibilityText reads them back from the tip.
  setAccessibilityLabel(accessibilityText());
  auto spoken = info.empty() ? title : title + ", " + info;
  if (!spoken.empty()) VLSpeecher::speakString(spoken);
}

void VLVoicePrintTextView::drawViewBackgroundInRect(NSRect) {
  auto& context = NSGraphicsContext::currentContext();
  auto outline = NSBezierPath::bezierPathWithRoundedRect(NSInsetRect(bounds(), 6, 6), 6, 6);
  outline.setLineWidth(2);
  context.setStrokeColor(tipOutline());
  outline.stroke();
}

std::string VLVoicePrintTextView::accessibilityText() const {
  std::string text = content_;
  if (tip_) text += "\n" + tip_->titleString().value_or("") + "\n" + tip_->infoString().value_or("");
  return text;
}

double VLVoicePrintTextView::fittingHeight() const {
  double height = 0;
  if (!content_.empty()) {
    NSMutableAttributedString text(content_, {StarlingColor::vlPriTextColor(), NSFont::systemFontOfSize(16)});
    height = VLUtil::heightForWidth(kTextWidth, text);
  }
  if (tip_) height += tip_->cellSize().height;
  // Text of 100.2 points with a 60-point tip gives 100.2 + 60 + 48 = 208.2, rounded up to 209;
  // with neither, the result is 48.
  return std::ceil(height + 2 * kContainerInset);
}
