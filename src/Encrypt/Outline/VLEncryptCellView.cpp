/*
 * Draws the rows of the encryption list: group headers, and devices or identities. A cell keeps
 * little state of its own; updateUI() reads the model object set as its object value, and the
 * hover border follows a flag on that same object. Clicks and the Tab key are passed on to the
 * window's delegate, found anew each time through windowController(). A device or identity cell
 * needs initSubviews() after it is owned by a shared pointer, as that is where its subviews are
 * added and its buttons get their actions.
 */
#include "Encrypt/Outline/VLEncryptCellView.h"

#include <map>

#include "AppKit/NSButton.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Encrypt/Outline/VLEncryptWindowProtocol.h"
#include "Foundation/NSString.h"
#include "Merlin/VLLogger.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "Wren/VLEncryptInfoGroupData.h"

namespace {

constexpr std::uint16_t kKeyTab = 48;
constexpr double kRowHeight = 44, kGroupHeight = 40;
// The icon moves from 2 to 28 when the check box shows: the box ends at 4 + 18 = 22, which leaves
// a gap of 6.
constexpr double kCheckLeft = 4, kCheckSize = 18, kIconSize = 16, kIconLeftPlain = 2, kIconLeftWithCheck = 28;
constexpr double kTextGap = 12, kTitleTopWithDesc = 5, kTitleTopAlone = 13, kMoreInfoSize = 24, kWidth = 520;

// Named images are read once and shared, as the kit's named images are.
std::shared_ptr<NSImage> namedImage(const std::string& name) {
  // The map is allocated once and never destroyed, so cached images stay valid during program
  // exit. There is no lock, so lookups have to stay on one thread.
  static auto* cache = new std::map<std::string, std::shared_ptr<NSImage>>();
  auto it = cache->find(name);
  if (it == cache->end()) it = cache->emplace(name, resourceSvgImage(name)).first;
  return it->second;
}

void log(const char* signature) { VLLogger::getLogger()->infoLog(NSStringWithFormat("%s ", signature)); }

NSFont systemFont(bool bold) {
  NSFont font;
  font.pointSize = 13;
  font.bold = bold;
  return font;
}

}  // namespace

// Focus border.

VLEncryptBaseCellView::VLEncryptBaseCellView() : VLBaseTableCellView(NSRect{{0, 0}, {kWidth, kRowHeight}}) {
  // updateLayer() adds the border to the view's own layer, so the view must have one.
  setWantsLayer(true);
}

VLEncryptBaseCellView::~VLEncryptBaseCellView() { log("-[VLEncryptBaseCellView dealloc]"); }

// The flag lives on the model and not on the cell, so hover stays with the row when cells are
// reused. An object of another type, or none, counts as not hovered.
bool VLEncryptBaseCellView::rowIsHover() const {
  auto object = objectValue();
  if (auto d = std::dynamic_pointer_cast<VLEncryptDevice>(object)) return d->isHover();
  if (auto i = std::dynamic_pointer_cast<VLEncryptIdentity>(object)) return i->isHover();
  if (auto g = std::dynamic_pointer_cast<VLEncryptInfoGroupData>(object)) return g->isHover();
  return false;
}

// Null when the cell is in no window, the window has no delegate, or the delegate does not
// implement the protocol. The raw pointer does not keep the delegate alive, so use it at once and
// do not store it.
VLEncryptWindowProtocol* VLEncryptBaseCellView::windowController() const {
  auto w = window();
  auto delegate = w ? w->delegate() : nullptr;
  return dynamic_cast<VLEncryptWindowProtocol*>(delegate.get());
}

void VLEncryptBaseCellView::updateLayer() {
  NSRect bounds{{0, 0}, frame().size};
  if (!rowIsHover()) {
    // The border is detached but kept, so the next hover can put it back without building it
    // again.
    if (borderLayer_) borderLayer_->removeFromSuperlayer();
    return;
  }
  if (!borderLayer_) {
    // The path is made once; only the frame follows the bounds.
    borderLayer_ = std::make_shared<CAShapeLayer>();
    // Lets the border stretch with the cell in both directions.
    borderLayer_->autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
    borderLayer_->frame = bounds;
    borderLayer_->pathRect = NSRectInset(bounds, selectedEdgeInset());
    borderLayer_->pathCornerRadius = selectedRadius();
    borderLayer_->lineWidth = 2;
    borderLayer_->strokeColor = VLHexColor(0x0E71EB, 0x0E71EB);
    borderLayer_->fillColor = layer().backgroundColor;
  }
  // A detached border has no superlayer. It goes in at the bottom because it has a fill, which
  // would otherwise cover the sublayers below it.
  if (!borderLayer_->superlayer) layer().insertSublayerAtIndex0(borderLayer_);
  if (!(borderLayer_->frame == bounds)) borderLayer_->frame = bounds;
}

// Group rows.

VLEncryptHeaderCellView::VLEncryptHeaderCellView() {
  // Overrides the height of 44 set by the base class, as group rows are 40 high.
  setFrame({{0, 0}, {kWidth, kGroupHeight}});
  expandView_ = std::make_shared<NSImageView>(NSRect{{1, (kGroupHeight - kIconSize) / 2}, {kIconSize, kIconSize}});
  titleLabel_ = NSTextField::labelWithString("");
  titleLabel_->setFont(systemFont(true));
  titleLabel_->setTextColor(VLHexColorWithAlpha(0x040413, 0xFFFFFF, 0.56, 0.54));
}

VLEncryptHeaderCellView::~VLEncryptHeaderCellView() { log("-[VLEncryptHeaderCellView dealloc]"); }

void VLEncryptHeaderCellView::updateUI() {
  // The subviews are added at the first update; the superview check keeps later updates from
  // adding them again.
  if (!expandView_->superview()) {
    addSubview(expandView_);
    addSubview(titleLabel_);
  }
  if (auto group = std::dynamic_pointer_cast<VLEncryptInfoGroupData>(objectValue())) {
    if (!group->title().empty()) titleLabel_->setStringValue(group->title());
    expandView_->setImage(namedImage(group->isExpanded() ? "NewUI_chats_expanded" : "NewUI_chats_collapsed"));
  }
  VLEncryptBaseCellView::updateUI();
}

// Device and identity rows.

VLEncryptCellView::VLEncryptCellView() {
  // Only creates and places the controls. The more-info button lands at x = 520 - 2 - 24 = 494 and
  // y = (44 - 24) / 2 = 10.
  moreInfoButton_ = std::make_shared<NSButton>(
      NSRect{{kWidth - 2 - kMoreInfoSize, (kRowHeight - kMoreInfoSize) / 2}, {kMoreInfoSize, kMoreInfoSize}});
  moreInfoButton_->setAccessibilityLabel(localizedString("LN_SMS_MoreInfo_117771"));
  checkButton_ =
      std::make_shared<NSButton>(NSRect{{kCheckLeft, (kRowHeight - kCheckSize) / 2}, {kCheckSize, kCheckSize}});
  // Has to match the icon's starting position, because showCheckButton() moves the icon only when
  // this state changes.
  checkButton_->setHidden(true);
  iconView_ =
      std::make_shared<NSImageView>(NSRect{{kIconLeftPlain, (kRowHeight - kIconSize) / 2}, {kIconSize, kIconSize}});
  titleLabel_ = NSTextField::labelWithString("");
  titleLabel_->setTextColor(VLHexColor(0x222230, 0xFFFFFF));
  descLabel_ = NSTextField::labelWithString("");
  descLabel_->setFont(systemFont(false));
  descLabel_->setTextColor(VLHexColorWithAlpha(0x040413, 0xFFFFFF, 0.56, 0.54));
}

VLEncryptCellView::~VLEncryptCellView() {
  log("-[VLEncryptCellView dealloc]");
  // The buttons are shared and may outlive the cell, so their actions are detached from it here.
  checkButton_->setAction(nullptr);
  moreInfoButton_->setAction(nullptr);
}

void VLEncryptCellView::initSubviews() {
  // Needs a cell already owned by a shared pointer, so this cannot run in the constructor. The
  // weak references also avoid a cycle from cell to button to action.
  std::weak_ptr<VLEncryptCellView> weak = weakSelf(this);
  moreInfoButton_->setAction([weak](NSControl&) {
    if (auto self = weak.lock()) self->onMoreInfoBtnClicked();
  });
  checkButton_->setAction([weak](NSControl& sender) {
    auto& box = static_cast<NSButton&>(sender);
    // The handler reads the new state from the box, so the toggle must come before it.
    box.setState(box.state() ? 0 : 1);  // a click toggles the box first
    if (auto self = weak.lock()) self->onCheckButtonClick();
  });
  addSubview(moreInfoButton_);
  addSubview(checkButton_);
  addSubview(iconView_);
  addSubview(titleLabel_);
  addSubview(descLabel_);
  showDescLabel(true);
}

void VLEncryptCellView::showCheckButton(bool show) {
  // Hidden and show being different means the box is already as wanted: showing a box that is not
  // hidden returns here.
  if (checkButton_->isHidden() != show) return;
  checkButton_->setHidden(!show);
  auto f = iconView_->frame();
  // Moves only the icon; the labels follow at the next showDescLabel(), which takes its left edge
  // from the icon.
  f.origin.x = show ? kIconLeftWithCheck : kIconLeftPlain;
  iconView_->setFrame(f);
}

void VLEncryptCellView::showDescLabel(bool show) {
  // Text starts at 28 + 16 + 12 = 56 with a check box and at 2 + 16 + 12 = 30 without. The
  // description then ends 2 points before the more-info button, so it is 436 or 462 wide.
  double left = iconView_->frame().origin.x + kIconSize + kTextGap;
  // A title without a description moves down from 5 to 13, nearer the middle of the row.
  double top = show ? kTitleTopWithDesc : kTitleTopAlone;
  titleLabel_->setFrame({{left, top}, titleLabel_->intrinsicContentSize()});
  descLabel_->setFrame({{left, top + titleLabel_->frame().size.height + 2},
                        {moreInfoButton_->frame().origin.x - 2 - left, descLabel_->intrinsicContentSize().height}});
  descLabel_->setHidden(!show);
}

void VLEncryptCellView::updateUI() {
  // Font, strikethrough, icon and role return to their defaults first, because a reused cell may
  // carry them from another kind of row. The branches below then change what differs.
  titleLabel_->setFont(systemFont(true));
  titleStrikethrough_ = false;
  moreInfoButton_->setImage(namedImage("NewUI_Profile_Info"));
  moreInfoButton_->setAccessibilityRole(localizedString("button"));
  auto object = objectValue();
  if (auto d = std::dynamic_pointer_cast<VLEncryptDevice>(object)) {
    // Must come before showDescLabel(), since it decides where the icon and therefore the text
    // begins.
    showCheckButton(d->showCheckBox());
    if (!checkButton_->isHidden()) {
      checkButton_->setState(d->checked() ? 1 : 0);
      // An active escrow device cannot be toggled even when its check box is otherwise enabled.
      checkButton_->setEnabled(!d->disableCheckBox() && !d->isActiveEscrowDevice());
    }
    iconView_->setImage(namedImage(d->deviceIcon()));
    titleLabel_->setStringValue(d->getDeviceName());
    auto desc = d->descTimeString();
    descLabel_->setStringValue(desc);
    // Called after both strings are set, because it sizes the labels to their text; an empty time
    // string gives the one-line form.
    showDescLabel(!desc.empty());
    // The same type that makes the more-info panel show its header turns the button into a warning
    // here.
    if (d->getMoreInfoHeadType() != 0) {
      moreInfoButton_->setImage(namedImage("NewUI_warning_dark"));
      moreInfoButton_->setAccessibilityRole(localizedString("LN_Warning_Button_809581"));
    }
    // The name is struck through only in the review group, for a device that is unreviewed,
    // inactive and has a name.
    titleStrikethrough_ = isInReviewGroup_ && d->unreviewed() && !d->active() && !d->getDeviceName().empty();
  } else if (auto i = std::dynamic_pointer_cast<VLEncryptIdentity>(object)) {
    showCheckButton(false);
    showDescLabel(true);
    iconView_->setImage(namedImage(i->icon()));
    titleLabel_->setStringValue(i->name());
    // An account ID is a kind of identity that shows only its name, in regular weight.
    if (std::dynamic_pointer_cast<VLEncryptAccountId>(i)) {
      showDescLabel(false);
      titleLabel_->setFont(systemFont(false));
    } else {
      auto time = i->timeString();
      descLabel_->setStringValue(time.empty() ? i->desc() : i->desc() + " \u00B7 " + time);
    }
  }
  VLEncryptBaseCellView::updateUI();
}

void VLEncryptCellView::onCheckButtonClick() {
  auto d = std::dynamic_pointer_cast<VLEncryptDevice>(objectValue());
  if (!d) return;
  // The model is updated before the controller is told, so a handler that looks at the device sees
  // the new state.
  d->setChecked(checkButton_->state() == 1);
  if (auto* controller = windowController()) controller->onEncryptCheckButtonClick(*checkButton_);
}

void VLEncryptCellView::onMoreInfoBtnClicked() {
  if (auto* controller = windowController()) controller->showMoreInfoView(objectValue());
}

void VLEncryptCellView::keyDown(const NSEvent& event) {
  auto w = window();
  // Tab is taken over only while the more-info button has the focus; other keys, and Tab from
  // elsewhere, go to the base class.
  if (event.keyCode == kKeyTab && w && w->firstResponder() == moreInfoButton_) {
    focusOnButtonWhenTab();
    return;
  }
  VLEncryptBaseCellView::keyDown(event);
}

void VLEncryptCellView::focusOnButtonWhenTab() {
  if (auto* controller = windowController()) controller->focusOnButtonWhenTab();
}

std::vector<std::shared_ptr<NSView>> VLEncryptCellView::canBecomeKeySubViews() const {
  // In left-to-right order; the check box is listed even while it is hidden.
  return {checkButton_, moreInfoButton_};
}
