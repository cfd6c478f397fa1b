/*
 * Builds the cell for one shortcut and places its parts by the shared list metrics. The factory
 * constructs the view first and then adds the subviews, because the inherited constructors create
 * none of them. Every later resize runs the same layout pass as the first build, so positions
 * depend on the current frame alone. That pass dereferences the subviews, so a cell has to come
 * from the factory before it is resized.
 */
#include "SettingDialog/NativePages/Shortcuts/VLHKTableCellView.h"

#include <cmath>

#include "AppKit/NSApplication.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyListMetrics.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLFont.h"

std::shared_ptr<VLHKTableCellView> VLHKTableCellView::initWithFrame(NSRect frame) {
  auto view = std::make_shared<VLHKTableCellView>(frame);
  constexpr const char* kSignature = "-[VLHKTableCellView initWithFrame:]";
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s %p", kSignature, (void*)view.get()), "ChatUI", kSignature,
                                 __LINE__);
  view->setupViews();
  return view;
}

VLHKTableCellView::~VLHKTableCellView() {
  VLLogger::getLogger()->infoLog(NSStringWithFormat("%s %p", "-[VLHKTableCellView dealloc]", (void*)this));
}

void VLHKTableCellView::setupViews() {
  imageViewNew_ = std::make_shared<VLHKImageView>();
  textFieldNew_ = std::make_shared<NSTextField>();
  textFieldNew_->setFont(VLFont::bodyFont());
  textFieldNew_->setTextColor(StarlingColor::colorWithTokenName("textStrongerNeutral"));
  textFieldNew_->setBordered(false);
  textFieldNew_->setEditable(false);
  textFieldNew_->setSelectable(false);
  recorderNew_ = std::make_shared<VLHotkeyRecorder>();
  checkHolder_ = std::make_shared<NSView>();
  checkButtonNew_ = std::make_shared<VLCheckButton>();
  addSubview(imageViewNew_);
  addSubview(textFieldNew_);
  addSubview(recorderNew_);
  addSubview(checkHolder_);
  checkHolder_->addSubview(checkButtonNew_);
  // Runs last because layoutRow() dereferences all five subviews.
  layoutRow();
}

void VLHKTableCellView::resizeSubviewsWithOldSize(NSSize oldSize) {
  NSTableCellView::resizeSubviewsWithOldSize(oldSize);
  layoutRow();
}

void VLHKTableCellView::layoutRow() {
  using namespace VLHotkeyListMetrics;
  const double h = frame().size.height, w = frame().size.width;
  auto centred = [h](double height) { return (h - height) / 2; };
  imageViewNew_->setFrame({{kIconLeft, centred(kIconSize)}, {kIconSize, kIconSize}});
  // The name wraps in its column, in the height the row was given for it.
  double nameHeight = std::max(VLFont::bodyFont().lineHeight(), h - kRowPadding);
  // At a row height of 40, h minus the padding is only 8, so the font's line height wins if it is
  // larger. A row of 84 gives the name 52 points.
  textFieldNew_->setFrame({{kNameLeft, centred(nameHeight)}, {kNameWidth, nameHeight}});
  double recorderLeft = kNameLeft + kNameWidth + kRecorderGap;
  recorderNew_->setFrame({{recorderLeft, centred(kRecorderHeight)}, {kRecorderWidth, kRecorderHeight}});
  double holderLeft = recorderLeft + kRecorderWidth + kHolderGap;
  // A width of 600 gives 600 - 17 - 380 = 203. Below 397 the difference turns negative and is held
  // at 0.
  double holderWidth = std::max(0.0, w - kHolderTrailing - holderLeft);
  checkHolder_->setFrame({{holderLeft, 0}, {holderWidth, h}});
  checkButtonNew_->setFrame({{(holderWidth - kCheckWidth) / 2, centred(kCheckHeight)}, {kCheckWidth, kCheckHeight}});
}

// The name is a key stop only while VoiceOver runs, so that it can be reached and read. Otherwise
// focus goes from the recorder to the check box.
std::vector<std::shared_ptr<NSView>> VLHKTableCellView::canBecomeKeySubViews() const {
  if (NSApplication::shared().isVoiceOverRunning()) return {textFieldNew_, recorderNew_, checkButtonNew_};
  return {recorderNew_, checkButtonNew_};
}

void VLHKTableCellView::setBackgroundStyle(long style) {
  (void)style;
  NSTableCellView::setBackgroundStyle(NSBackgroundStyleNormal);
}

std::string VLHKTableCellView::describeSelf() const { return "\"" + textFieldNew_->stringValue() + "\""; }
