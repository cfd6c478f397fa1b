/*
 * Shows a tile saying that a feature is disabled, with a link to the web settings. The view is
 * built once, on demand; the labels and the button are made by their getters on first use, so
 * their order of creation does not matter. The item type selects the title only. A click asks the
 * backend to open the page and, if that succeeds, posts a notification. Subclasses replace
 * requestWebSettings to use another backend.
 */
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "Foundation/VLThreadCheck.h"

#include <algorithm>

#include "AppKit/NSWindow.h"
#include "Foundation/NSNotificationCenter.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLFont.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLVirtualEffectsBackend.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

namespace {
// Indexed by the item type, so the order is part of the contract: type 1 shows the
// LN_FiltersDisabled title.
constexpr const char* kTitles[] = {"LN_VBDisabled_259492", "LN_FiltersDisabled_259492", "LN_AvatarsDisabled_326342"};
constexpr double kTitleSize = 16, kLeadInSize = 12, kLinkSize = 13;
constexpr double kRowGap = 8, kLinkGap = 2;
constexpr NSRect kLinkFrame{{0, 0}, {154, 22}};
constexpr int kCentredAlignment = 1;
constexpr int kPressedState = 2;
constexpr int kImageRightOfTitle = 3;
}  // namespace

void VLVECollectionNavigateToWebSettingItem::loadViewIfNeeded() {
  if (loaded_) return;
  // Set before loading, so a nested call made during the load returns at once instead of starting
  // over.
  loaded_ = true;
  loadView();
  // Needs the root view that loadView has just set.
  viewDidLoad();
}

void VLVECollectionNavigateToWebSettingItem::loadView() {
  auto root = std::make_shared<NSView>();
  // The copy's class name.
  root->setAccessibilityIdentifier(className());
  setView(root);
}

void VLVECollectionNavigateToWebSettingItem::viewDidLoad() { initSubviews(); }

// The title ends on the middle of the tile; the row of lead-in and link is
// centred under it.
void VLVECollectionNavigateToWebSettingItem::initSubviews() {
  using A = VLConstraintMaker::Attribute;
  const auto& root = view();
  // The views join the tree before the constraints that relate them to each other and to the root.
  root->addSubview(titleLabel());
  root->addSubview(descriptionView());
  descriptionView()->addSubview(descriptionLabel());
  descriptionView()->addSubview(gotoSettingButton());
  vl_makeConstraints(titleLabel(), [&](VLConstraintMaker& make) {
    // Tying the bottom to the root's centre lets a taller title grow upwards without moving the
    // row below.
    make.bottom().equalTo(root, A::CenterY);
    make.centerX().equalTo(root);
    make.left().equalTo(root);
    make.right().equalTo(root);
  });
  // As large as what it holds: the layout sizes no container from its content.
  const NSSize leadIn = descriptionLabel()->intrinsicContentSize();
  // Both getters set text and font before returning, so these sizes are final. They are read once:
  // a later change of text or font would not resize the row.
  const NSSize link = gotoSettingButton()->intrinsicContentSize();
  vl_makeConstraints(descriptionView(), [&](VLConstraintMaker& make) {
    make.centerX().equalTo(root);
    make.top().equalTo(titleLabel(), A::Bottom).offset(kRowGap);
    // With a lead-in 60 wide and a link 90 wide the row is 60 + 2 + 90 = 152.
    make.width().equalTo(leadIn.width + kLinkGap + link.width);
    make.height().equalTo(std::max(leadIn.height, link.height));
  });
  vl_makeConstraints(descriptionLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(descriptionView());
    make.bottom().equalTo(descriptionView());
    make.left().equalTo(descriptionView());
  });
  vl_makeConstraints(gotoSettingButton(), [&](VLConstraintMaker& make) {
    make.centerY().equalTo(descriptionLabel());
    // Pinned on both sides, the link gets exactly what the row has left: 152 - 60 - 2 = 90, its
    // own width.
    make.left().equalTo(descriptionLabel(), A::Right).offset(kLinkGap);
    make.right().equalTo(descriptionView());
  });
  // Fills in the title for the type already held, as setItemType does nothing when the type is
  // unchanged.
  updateView();
}

void VLVECollectionNavigateToWebSettingItem::setItemType(std::int64_t type) {
  VL_CHECK_MAIN_THREAD();
  // The type may be set before the view is loaded, because updateView creates the label if needed.
  if (type == itemType_) return;
  itemType_ = type;
  updateView();
}

void VLVECollectionNavigateToWebSettingItem::updateView() {
  // Types 0 to 2 have titles. For any other, such as -1 or 3, the type is stored but the previous
  // title stays.
  if (itemType_ < 0 || itemType_ >= static_cast<std::int64_t>(std::size(kTitles))) return;
  titleLabel()->setStringValue(localizedString(kTitles[itemType_]));
}

// Space goes straight to the window, skipping the responders in between; other keys follow the
// normal chain. With no window or no next responder the key is dropped.
void VLVECollectionNavigateToWebSettingItem::keyDown(const NSEvent& event) {
  if (event.keyCode == kSpaceKey) {
    if (auto window = view()->window()) window->keyDown(event);
    return;
  }
  if (auto next = view()->nextResponder()) next->keyDown(event);
}

void VLVECollectionNavigateToWebSettingItem::onGotoSettingButton() {
  VL_CHECK_MAIN_THREAD();
  // The notification tells observers that a browser was opened, so a refused request must not post
  // it.
  if (!requestWebSettings()) return;
  NSNotificationCenter::defaultCenter().postNotificationName(kOpenBrowserNote);
}

bool VLVECollectionNavigateToWebSettingItem::requestWebSettings() {
  return VLVirtualEffectsCopy::backend().openWebSettings();
}

const std::shared_ptr<VLLabel>& VLVECollectionNavigateToWebSettingItem::titleLabel() {
  if (titleLabel_) return titleLabel_;
  titleLabel_ = VLLabel::labelWithString(unlocalized(""));
  titleLabel_->setTextColor(StarlingColor::vlPriTextColor());
  titleLabel_->setFont(vlBoldSystemFontOfSize(kTitleSize));
  titleLabel_->setAlignment(kCentredAlignment);
  return titleLabel_;
}

const std::shared_ptr<VLBaseView>& VLVECollectionNavigateToWebSettingItem::descriptionView() {
  if (!descriptionView_) descriptionView_ = std::make_shared<VLBaseView>();
  return descriptionView_;
}

const std::shared_ptr<VLLabel>& VLVECollectionNavigateToWebSettingItem::descriptionLabel() {
  if (descriptionLabel_) return descriptionLabel_;
  descriptionLabel_ = VLLabel::labelWithString(localizedString(kGoTo));
  descriptionLabel_->setTextColor(StarlingColor::vlPriTextColor());
  descriptionLabel_->setFont(NSFont::systemFontOfSize(kLeadInSize));
  return descriptionLabel_;
}

const std::shared_ptr<VLButton>& VLVECollectionNavigateToWebSettingItem::gotoSettingButton() {
  if (gotoSettingButton_) return gotoSettingButton_;
  // The item owns the button and the button owns this block; a strong pointer here would form a
  // cycle and neither would be freed.
  auto weak = weakSelf(this);
  gotoSettingButton_ = VLButton::buttonWithTitle(
      localizedString(kGoToSettings),
      [weak](NSControl&) {
        if (auto self = weak.lock()) self->onGotoSettingButton();
      },
      kLinkFrame);
  gotoSettingButton_->setFont(NSFont::systemFontOfSize(kLinkSize));
  gotoSettingButton_->setTitleColor(VLHexColor(0x0E71EB, 0x4F9AF7), 0);
  gotoSettingButton_->setTitleColor(NSColor::withHex(0x2D8CFF, 0x2D8CFF), kPressedState);
  // No left margin, so the gap after the lead-in is just kLinkGap.
  gotoSettingButton_->setLeftMargin(0);
  gotoSettingButton_->setImage(resourceImage(kOpenNewImage));
  gotoSettingButton_->setImagePosition(kImageRightOfTitle);
  gotoSettingButton_->setBordered(false);
  // Given as a block, so the text is looked up each time the block runs and not fixed at creation.
  gotoSettingButton_->setAccessibilityRoleDescriptionBlock(
      [] { return localizedString("LN_Accessibility_LinkButton_NewIM"); });
  return gotoSettingButton_;
}
