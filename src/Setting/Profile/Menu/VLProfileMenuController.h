#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "App/HostEventProtocols.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "App/VLSIPCallHelperProtocol.h"
#include "AppKit/NSTextFieldDelegate.h"
#include "Foundation/NSObject.h"
#include "Setting/Profile/Menu/IVLProfileMenuController.h"
#include "Starling/VLHMenu.h"

class NSImage;
class NSImageView;
class NSTextField;
class VLButton;
class NSControl;
class VLBaseView;
class VLProfileMenuPersonalNoteView;
class VLProfileMenuUserInfoView;
class VLStatusMessageField;
class VLUpgradeView;

// Drives the menu the host opens from the user's avatar: builds its rows on
// each opening, answers the menu's delegate calls, and hands the user's
// presence, snooze, work-location and status-message choices to the host.
// Main thread only.
class VLProfileMenuController : public NSObject,
                                public IVLProfileMenuController,
                                public VLHMenuDelegate,
                                public NSTextFieldDelegate,
                                public VLReceiveCallSettingResult,
                                public VLLoginProtocol,
                                public VLSIPCallHelperProtocol {
 public:
  static constexpr unsigned kAnchorCorner = 2;
  static constexpr double kShowSubItemDelay = 0.02;

  static void load();
  static std::shared_ptr<VLProfileMenuController> shared();
  VLProfileMenuController();
  ~VLProfileMenuController() override;

  // IVLProfileMenuController
  void popupAtPosition(NSPoint position, const std::shared_ptr<NSView>& inView, unsigned anchorCorner) override;
  void close() override;
  void onAICreditInfoUpdated() override {}
  bool shown() const override;
  bool isStatusMessageEditable() const override { return statusMessageEditable_; }
  void setIsStatusMessageEditable(bool editable) override { statusMessageEditable_ = editable; }
  std::shared_ptr<NSImage> imgUserAvatar() const override { return avatar_; }
  void setImgUserAvatar(std::shared_ptr<NSImage> image) override;
  std::shared_ptr<NSImage> presenceImage() const override { return presenceImage_; }
  void setPresenceImage(std::shared_ptr<NSImage> image) override { presenceImage_ = std::move(image); }
  std::string presenceDes() const override { return presenceDes_; }
  void setPresenceDes(std::string text) override { presenceDes_ = std::move(text); }

  // VLHMenuDelegate
  void menuClickedItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) override;
  void menuWillShow(VLHMenu& menu) override;
  void menuWillClose(VLHMenu& menu) override;
  void menuDidClosed(VLHMenu& menu) override;
  void menuDidShowSubWindowWithItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) override;
  void menuDidCloseSubWindowWithItem(VLHMenu& menu, const std::shared_ptr<VLHMenuItem>& item) override;
  std::optional<bool> menuShouldAcceptMouseMove(VLHMenu& menu) override;

  // NSTextFieldDelegate: keeps the status message within its limit.
  void controlTextDidChange(const NSNotification& notification) override;
  // VLReceiveCallSettingResult
  void reloadConfigList(const std::vector<std::shared_ptr<VLHMenuItem>>& items) override;

  // Refresh of an open menu; the shared-calls sub-window reopens.
  void reloadSubItemsAndTitle();
  void showSubItem();

  // Presence, snooze, work location and status message.
  void onAvailable();
  void onAway();
  void onBusy();
  void onOutOfOffice();
  void onResetPresence();
  void onChangeDNDTime(long minutes);
  void onTurnOffDND();
  void onSettingAutoDNDTime();
  void onOffice();
  void onRemote();
  void onTurnOff();
  void onStatusMessageEditingDone(const NSControl& sender);
  std::optional<std::string> DNDRemainingDuration() const;
  std::optional<std::string> getMyStatusInfo() const;
  void checkSysLockStatus();
  void updateisStatusMessageEditable();
  void showSetPersonalNoteViewController();

  using Action = std::function<void(VLProfileMenuController&, const NSControl& sender)>;
  // An icon button with the image's hover and pressed forms, sending the
  // action to this controller.
  std::shared_ptr<VLButton> createButtonWithImageName(const std::string& name, Action action);

  static void trackProfileMenuEventWithName(std::int32_t name, std::int32_t location, std::int32_t eventType);
  static bool isCurrentCanUpgrade();

  // Places the avatar and the centred texts; the row grows with the e-mail.
  void layoutViewUserInfo();
  std::shared_ptr<NSTextField> txtUserInfoName() const { return txtName_; }
  std::shared_ptr<NSTextField> txtUserPronoun() const { return txtPronoun_; }
  std::shared_ptr<NSTextField> txtUserEmail() const { return txtEmail_; }
  std::shared_ptr<NSImageView> imgUser() const { return imgUser_; }
  std::shared_ptr<NSImageView> imgTailMark() const { return imgTailMark_; }
  std::shared_ptr<VLButton> emailClickButton() const { return emailClickButton_; }

  std::shared_ptr<VLHMenu> profileMenu() const { return profileMenu_; }
  std::shared_ptr<VLHMenu> switchAccountInfoMenu();
  std::shared_ptr<VLProfileMenuUserInfoView> viewUserInfo() const { return viewUserInfo_; }
  std::shared_ptr<VLStatusMessageField> statusMessageField() const { return statusMessageField_; }
  std::shared_ptr<VLProfileMenuPersonalNoteView> statusMessageView() const { return statusMessageView_; }
  std::shared_ptr<VLUpgradeView> viewUpgrade() const { return viewUpgrade_; }
  std::shared_ptr<VLHMenuItem> receiveCallItem() const { return receiveCallItem_; }
  void setReceiveCallItem(std::shared_ptr<VLHMenuItem> item) { receiveCallItem_ = std::move(item); }
  bool bSelectCallItem() const { return selectCallItem_; }
  bool isEmailExpand() const { return emailExpand_; }
  void setIsEmailExpand(bool expand) { emailExpand_ = expand; }
  const std::string& initialStatusMessageString() const { return initialStatusMessage_; }
  void setInitialStatusMessageString(std::string text) { initialStatusMessage_ = std::move(text); }

 private:
  void init();
  void initViews();
  void initStatusRow();
  void initHeader();
  void initUpgradeRow();
  // The views' blocks and targets, which need the controller's own pointer.
  void wireViews();
  // Places the header, status and upgrade rows until the full item list lands.
  std::shared_ptr<VLHMenu> updatedMenu();
  void postPresence(unsigned code);
  void setWorkLocation(std::int64_t code);

  std::shared_ptr<VLHMenu> profileMenu_, switchAccountInfoMenu_;
  std::shared_ptr<VLProfileMenuUserInfoView> viewUserInfo_;
  std::shared_ptr<VLProfileMenuPersonalNoteView> statusMessageView_;
  std::shared_ptr<VLStatusMessageField> statusMessageField_;
  std::shared_ptr<NSTextField> txtName_, txtPronoun_, txtEmail_;
  std::shared_ptr<NSImageView> imgUser_, imgTailMark_;
  std::shared_ptr<VLButton> emailClickButton_;
  std::shared_ptr<VLUpgradeView> viewUpgrade_;
  std::shared_ptr<VLHMenuItem> receiveCallItem_;
  std::shared_ptr<NSImage> avatar_, presenceImage_;
  std::string presenceDes_, initialStatusMessage_;
  std::weak_ptr<VLReceiveCallSettingResult> selfResult_;
  bool statusMessageEditable_ = false, selectCallItem_ = false, emailExpand_ = false, maskEmail_ = false;
};
