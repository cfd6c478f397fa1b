/*
 * Fills one row of a device list from a device record and sends the sign-out request for that
 * device. The row's views are created and laid out once; after that, each new record is translated
 * into a view model, which is then copied into those views. The device identifier and resource are
 * kept apart from the model, because the button's handler needs them later, when it builds the
 * request. The button ends up enabled or disabled according to the record, and again according to
 * the messenger's answer to a click.
 */
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceCellView.h"

#include "App/IVLPTHelper.h"
#include "App/IVeltMessenger.h"
#include "App/VLCEventTrackerProtocol.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "Foundation/VLThreadCheck.h"
#include "Merlin/VLLogger.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountDeviceViewModel.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceInfo.h"
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"

namespace {
using A = NSLayoutConstraint::Attribute;
using Make = VLConstraintMaker;
constexpr std::int32_t kTrackCategory = 9, kTrackSubcategory = 22, kTrackSignOutDevice = 118, kTrackTypeButton = 8;
constexpr std::int32_t kPresenceAvailable = 3, kPresenceAway = 1;
constexpr std::int32_t kDesktop = 1, kPhone = 2, kTablet = 3, kRoomSystem = 4;

// Both text columns come from here, so they share one font and height. A text wider than its
// column ends in an ellipsis and does not push the next view along.
std::shared_ptr<NSTextField> rowText(double width) {
  auto text = std::make_shared<NSTextField>();
  text->setBordered(false);
  text->setDrawsBackground(false);
  text->setEditable(false);
  text->setFont(NSFont::systemFontOfSize(13));
  text->setLineBreakMode(NSLineBreakByTruncatingTail);
  text->setFrameSize({width, 17});
  return text;
}

// Looked up at each call and not kept. The result is null when the helper is not registered, so
// callers must check it.
IVeltMessenger* messenger() {
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  return helper ? helper->getMessenger() : nullptr;
}
}  // namespace

// Building is a separate step after construction because build() needs a shared pointer to the
// cell, which does not exist while the constructor runs.
std::shared_ptr<VLSettingAccountDeviceCellView> VLSettingAccountDeviceCellView::make() {
  auto cell = std::make_shared<VLSettingAccountDeviceCellView>();
  cell->build();
  return cell;
}

void VLSettingAccountDeviceCellView::build() {
  auto self = strongSelf(this);
  deviceType_ = std::make_shared<NSImageView>();
  deviceType_->setImageScaling(0);  // proportionally down
  deviceDescription_ = rowText(176);
  statusImage_ = std::make_shared<NSImageView>();
  statusDescription_ = rowText(185);
  actionButton_ = std::make_shared<VLHelpButton>();
  // The cell owns the button and the button owns this action, so a strong pointer here would form
  // a cycle and the row would never be freed.
  std::weak_ptr<VLSettingAccountDeviceCellView> weak = self;
  actionButton_->setAction([weak](NSControl&) {
    if (auto cell = weak.lock()) cell->onSignOut();
  });
  // One view in the row, placed gap points after the trailing edge of the view before it, or after
  // the cell's leading edge when after is null.
  struct Place {
    std::shared_ptr<NSView> view;
    NSSize size;
    std::shared_ptr<NSView> after;
    double gap;
  };
  // The list runs from left to right, and each view must already be in the cell when the next one
  // is tied to it. The icon covers 16 to 32, the name 38 to 214, the presence image 227 to 243,
  // its text 249 to 434 and the button 462 to 482.
  for (const auto& p : std::vector<Place>{{deviceType_, {16, 16}, nullptr, 16},
                                          {deviceDescription_, {176, 17}, deviceType_, 6},
                                          {statusImage_, {16, 16}, deviceDescription_, 13},
                                          {statusDescription_, {185, 17}, statusImage_, 6},
                                          {actionButton_, {20, 20}, statusDescription_, 28}}) {
    addSubview(p.view);
    vl_remakeConstraints(p.view, [&](Make& m) {
      m.width().equalTo(p.size.width);
      m.height().equalTo(p.size.height);
      m.centerY().equalTo(self, A::CenterY);
      if (p.after)
        m.leading().equalTo(p.after, A::Trailing).offset(p.gap);
      else
        m.leading().equalTo(self, A::Leading).offset(p.gap);
    });
  }
}

void VLSettingAccountDeviceCellView::updateDeviceInfo(std::shared_ptr<NSObject> object) {
  VL_CHECK_MAIN_THREAD();
  // The object is stored before its type is known. If it is not a device record, the texts and
  // identifiers of the previous one stay, which is why onSignOut() checks the stored object again.
  setObjectValue(object);
  auto record = std::dynamic_pointer_cast<VLSettingAccountDeviceInfo>(object);
  if (!record) return;
  deviceID_ = record->deviceID().value_or("");
  resouce_ = record->resource().value_or("");

  VLSAccountDeviceViewModel model;
  model.deviceID = deviceID_;
  model.resouce = resouce_;
  model.deviceName = record->deviceName();
  auto type = record->resType();
  struct Kind {
    const char* icon;
    const char* text;
  };
  // Stays empty for a type outside the four codes; the model then keeps its initial icon and
  // description. Type 3, for example, picks the pad icon and the tablet text.
  std::optional<Kind> kind;
  if (type == kDesktop) kind = Kind{"NewUI_Device_Laptop", "Desktop"};
  if (type == kPhone) kind = Kind{"NewUI_Device_Mobile", "Phone"};
  if (type == kTablet) kind = Kind{"NewUI_Device_Pad", "LN_Tablet_96188"};
  if (type == kRoomSystem) kind = Kind{"NewUI_Device_PVH", "LN_PVH_172891"};
  if (kind) {
    // A missing image leaves the model's own icon in place, while the description is still set.
    if (auto icon = resourceImage(kind->icon)) model.icon = icon;
    model.descriptionStr = localizedString(kind->text);
  }
  const auto& presence = record->presenceInfo();
  VLMyPresenceInfo info(presence._presence, presence._presenceStatus);
  model.status = info.statusDescription();
  std::shared_ptr<NSImage> image;
  // The device type can override the usual presence image. An available phone, tablet or room
  // system gets the mobile image and an away room system the offline one; an available desktop or
  // an away phone keeps the image that belongs to its presence.
  if (presence._presence == kPresenceAvailable && (type == kPhone || type == kTablet || type == kRoomSystem))
    image = resourceSvgImage("NewUI_Chats_Presence_Mobile");
  else if (presence._presence == kPresenceAway && type == kRoomSystem)
    image = resourceSvgImage("NewUI_Chats_Presence_Offline");
  else
    image = info.presenceImage();
  if (image) model.presenceImage = image;
  // The current session is tested first, so the device in use has a disabled button even if its
  // record says that it supports sign-out.
  if (record->isCurrentSession()) {
    model.buttonHelpString = localizedString("LN_InCurrentSession_78082");
    model.actionEnabled = false;
  } else if (record->isSupportedSignOut()) {
    model.buttonHelpString = localizedString("LN_SignOut_NewIM");
    model.actionEnabled = true;
  } else {
    model.buttonHelpString = localizedString("LN_SignOutNotSupported_78082");
    model.actionEnabled = false;
  }
  refreshInfo(model);
}

// Changes only what is seen. The identifier and resource used by onSignOut() stay as
// updateDeviceInfo() left them, so a model passed in directly does not change which device is
// signed out.
void VLSettingAccountDeviceCellView::refreshInfo(const VLSAccountDeviceViewModel& model) {
  VL_CHECK_MAIN_THREAD();
  deviceDescription_->setStringValue(model.deviceName);
  deviceDescription_->setTextColor(StarlingColor::vlPriTextColor());
  deviceType_->setImage(model.icon);
  deviceType_->setAccessibilityDescription(model.descriptionStr);
  statusImage_->setImage(model.presenceImage);
  statusImage_->setAccessibilityDescription(model.status);
  statusDescription_->setStringValue(model.status);
  statusDescription_->setTextColor(StarlingColor::vlPriTextColor());
  auto& button = *actionButton_;
  button.setIgnoresMultiClick(true);
  button.setButtonStyle(1);
  button.setHoverBackgroundColor(VLHexColorWithAlpha(0xEDEDF4, 0xFFFFFF, 1.0, 0.09));
  button.setImage(resourceImage("NewUI_Device_SignOut"));
  button.setDisabledImage(resourceImage("NewUI_Device_SignOutDisabled"));
  button.setRadius(8);
  button.setHelpString(model.buttonHelpString);
  // Set on every refresh, which also undoes the disabled state that a sign-out click may have left
  // on a reused row.
  button.setEnabled(model.actionEnabled);
}

void VLSettingAccountDeviceCellView::onSignOut() {
  VL_CHECK_MAIN_THREAD();
  VLLogger::getLogger()->infoLog("-[VLSettingAccountDeviceCellView onSignOut:]");
  // Tracked before the checks below, so a click is counted even when no request can be sent.
  if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
    tracker->trackSettingInteractionOfCategory(kTrackCategory, kTrackSubcategory, kTrackSignOutDevice, kTrackTypeButton,
                                               nullptr, nullptr, nullptr);
  if (!std::dynamic_pointer_cast<VLSettingAccountDeviceInfo>(objectValue())) return;
  // An empty identifier or resource goes out as an empty string, as the
  // messenger takes it.
  vDeviceSignOutRequest request{deviceID_, resouce_};
  auto* m = messenger();
  if (!m) return;
  // If the messenger accepts the request, the button is disabled so that the same sign-out is not
  // sent twice. If it refuses, the button stays enabled for another try.
  actionButton_->setEnabled(!m->SignOutDevice(&request));
}
