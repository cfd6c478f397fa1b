/*
 * Builds a warning strip with an icon, a message and a close button, and leaves its data and its
 * closing to others. setupUI leaves the message empty; updateDeviceId fills it with the device id
 * from the delegate, and a click on the button runs the owner's block.
 */
#include "Setting/Audio/VLSaveChannelBanner.h"

#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Kestrel/VLIMOnlyImageButton.h"
#include "Setting/Audio/VLAudioText.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLUtil.h"

namespace {
constexpr const char* kAtLeastOneChannel = "LN_Audio_At_Least_One_Channel_Use_397112";
}

std::shared_ptr<VLSaveChannelBanner> VLSaveChannelBanner::create() {
  auto banner = std::make_shared<VLSaveChannelBanner>();
  banner->setupUI();
  return banner;
}

void VLSaveChannelBanner::setupUI() {
  auto self = strongSelf(this);
  setVlBackgroundColor(VLHexColor(0xFFF9F2, 0x361E00));
  layer().cornerRadius = 10;

  cannotSaveText_ = NSTextField::labelWithString("");
  cannotSaveText_->setBordered(false);
  cannotSaveText_->setSelectable(false);
  cannotSaveText_->setDrawsBackground(false);
  // The same two colours as the background in the opposite order, so text and background stay
  // different in either pairing.
  cannotSaveText_->setTextColor(VLHexColor(0x361E00, 0xFFF9F2));
  cannotSaveText_->setFont(NSFont::systemFontOfSize(14));
  addSubview(cannotSaveText_);
  vl_makeConstraints(cannotSaveText_, [&](VLConstraintMaker& make) {
    // The insets leave room for the neighbours: the icon ends at 16 + 24 = 40, 8 before the text,
    // and the button takes 16 + 14 = 30 on the right.
    make.left().equalTo(self).offset(48);
    // Pinned at top and bottom, the text ties the banner's height to its own: a label 17 high
    // gives 37.
    make.top().equalTo(self).offset(10);
    make.bottom().equalTo(self).offset(-10);
    make.right().equalTo(self).offset(-48);
  });

  closeButton_ = std::make_shared<VLIMOnlyImageButton>();
  closeButton_->setImages(resourceImage("NewUI_Chats_Info_Close"), resourceImage("NewUI_Chats_Info_Close_Hover"),
                          resourceImage("NewUI_Chats_Info_Close_Highlight"));
  closeButton_->setAccessibilityTitle(localizedString("Close"));
  // The banner owns the button and the button stores this action, so a strong pointer would keep
  // the banner alive for good.
  std::weak_ptr<VLSaveChannelBanner> weak = self;
  closeButton_->setAction([weak](NSControl&) {
    if (auto banner = weak.lock()) banner->closeButtonClicked();
  });
  addSubview(closeButton_);
  vl_makeConstraints(closeButton_, [&](VLConstraintMaker& make) {
    make.width().equalTo(14);
    make.height().equalTo(14);
    make.right().equalTo(self).offset(-16);
    make.top().equalTo(self).offset(8);
  });

  warningImageView_ = std::make_shared<NSImageView>();
  warningImageView_->setImage(resourceSvgImage("whiteboard_load_error"));
  addSubview(warningImageView_);
  vl_makeConstraints(warningImageView_, [&](VLConstraintMaker& make) {
    make.width().equalTo(24);
    make.height().equalTo(24);
    make.left().equalTo(self).offset(16);
    make.top().equalTo(self).offset(8);
  });
}

// Needs calling again whenever the device changes, as the text is a snapshot. If the delegate is
// gone, the message is formatted with an empty id.
void VLSaveChannelBanner::updateDeviceId() {
  auto d = bannerDelegate_.lock();
  cannotSaveText_->setStringValue(VLAudioLocalizedFormat(kAtLeastOneChannel, d ? d->getDeviceId() : std::string()));
}

// The banner does not hide itself; without a block the click does nothing.
void VLSaveChannelBanner::closeButtonClicked() {
  if (closeButtonClickedBlock_) closeButtonClickedBlock_();
}
