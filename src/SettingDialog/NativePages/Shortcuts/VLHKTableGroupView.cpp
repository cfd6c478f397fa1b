/*
 * Builds and lays out the row that heads a group of shortcuts, and turns presses on it into one
 * callback. A mouse click and an accessibility press both end in the same click action, which
 * receives the object value the cell holds at that moment. As with the shortcut cell, the subviews
 * exist only after the factory has run, and both the first layout and each resize need them.
 */
#include "SettingDialog/NativePages/Shortcuts/VLHKTableGroupView.h"

#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyListMetrics.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLFont.h"

std::shared_ptr<VLHKTableGroupView> VLHKTableGroupView::initWithFrame(NSRect frame) {
  auto view = std::make_shared<VLHKTableGroupView>(frame);
  constexpr const char* kSignature = "-[VLHKTableGroupView initWithFrame:]";
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s %p", kSignature, (void*)view.get()), "ChatUI", kSignature,
                                 __LINE__);
  view->setupViews();
  return view;
}

VLHKTableGroupView::~VLHKTableGroupView() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s %p", "-[VLHKTableGroupView dealloc]", (void*)this));
}

void VLHKTableGroupView::setupViews() {
  imageViewNew_ = std::make_shared<NSImageView>();
  textFieldNew_ = std::make_shared<NSTextField>();
  textFieldNew_->setFont(VLFont::bodyBold());
  textFieldNew_->setTextColor(StarlingColor::colorWithTokenName("textStrongerNeutral"));
  textFieldNew_->setBordered(false);
  textFieldNew_->setEditable(false);
  textFieldNew_->setSelectable(false);
  addSubview(imageViewNew_);
  addSubview(textFieldNew_);
  layoutRow();
}

void VLHKTableGroupView::resizeSubviewsWithOldSize(NSSize oldSize) {
  NSTableCellView::resizeSubviewsWithOldSize(oldSize);
  layoutRow();
}

void VLHKTableGroupView::layoutRow() {
  using namespace VLHotkeyListMetrics;
  const double h = frame().size.height, w = frame().size.width;
  imageViewNew_->setFrame({{kChevronLeft, (h - kIconSize) / 2}, {kIconSize, kIconSize}});
  // The name may reach 2 points past the row's trailing edge.
  double textHeight = VLFont::bodyBold().lineHeight();
  // For a width of 600 the name is 600 + 2 - 32 = 570 wide and so ends at 602. Rows narrower than
  // 30 would give a negative width, which is held at 0.
  textFieldNew_->setFrame(
      {{kNameLeft, (h - textHeight) / 2}, {std::max(0.0, w + kGroupNameTrailing - kNameLeft), textHeight}});
}

void VLHKTableGroupView::setBackgroundStyle(long style) {
  (void)style;
  NSTableCellView::setBackgroundStyle(NSBackgroundStyleNormal);
}

// The base class is deliberately not called: passing the event on would let the outline handle the
// click as well.
void VLHKTableGroupView::mouseDown(const NSEvent& event) {
  (void)event;
  VLLogger::getLogger()->infoLog("-[VLHKTableGroupView mouseDown:]");
  if (clickAction_) clickAction_(objectValue());
}

// Reports the press as handled even when no click action is set.
bool VLHKTableGroupView::accessibilityPerformPress() {
  VLLogger::getLogger()->infoLog("-[VLHKTableGroupView accessibilityPerformPress]");
  if (clickAction_) clickAction_(objectValue());
  return true;
}

std::string VLHKTableGroupView::describeSelf() const { return "\"" + textFieldNew_->stringValue() + "\""; }
