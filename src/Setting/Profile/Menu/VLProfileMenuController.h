#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "App/HostEventProtocols.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "App/VLSIPCallHelperProtocol.h"
#include "AppKit/NSColor.h"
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
  void onAICreditInfoUpdated() override;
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

  // VLLoginProtocol: the menus and the credits popup close.
  void willLogout() override;
  // VLSIPCallHelperProtocol
  void onReceiveCallSettingUpdated(bool successful) override;
  void onFeatureOptionChanged(std::int64_t option, bool status) override;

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

  // The other rows' actions: each hands the choice to the host and reports
  // its usage event.
  void onMyProfile();
  void onPlansBilling();
  void onBuyLicense();
  void onCopyMyChatLinkButtonClick();
  void onEmailClicked();
  void onCallForwardingSwitchClick();
  void onMitelCallForwardingSwitchClick();
  void onAICreditsClicked();
  void onCheckUpdates();
  void openReleaseNotes();
  void onHelp();
  void onCrewlinkHelp();
  void onVeltCommunity();
  void onAbout();
  void onReport();
  void onDiagnostic();
  void onGiveFeedback();
  void onSubmitVeltiefeedback();
  void onDownloadMobileApp();
  void onShowPreference();
  // The sender must be a menu item with a title.
  void onSetDGUpdateChannel(const NSObject* sender);
  void onSetHistoryChannel(const NSObject* sender);
  // Bound to nothing in the menu.
  void onToggleWindowCompress(const NSObject* sender);
  void onMaskEmailButtonClick();

  // The host's answer; 1 without the main application service.
  static std::int32_t navWebWithDefaultBrowser(std::int32_t pageType, const std::string& inputUrl);
  static std::optional<std::string> getMyJid();
  static bool isEnableMaskInfo();
  static std::optional<std::string> maskSensitiveInfowithString(const std::optional<std::string>& text);
  // Fills the e-mail label; the slots, when given, learn whether masking is
  // on and whether the sign-in was by phone number.
  void updateEmailAndEnableMask(bool* enableMask, bool* isPhoneNumber);
  static NSColor aiCreditsValueColorForUsed(double used, double total);
  // The "Dogfood" row with its channels; nil without the updater.
  std::shared_ptr<VLHMenuItem> dogfoodUpdateChannelItem();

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
  void setIsEmailExpand(bool expand);
  bool maskEmail() const { return maskEmail_; }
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
  // The build: every row from the host's state now.
  std::shared_ptr<VLHMenu> updatedMenu();
  using ItemAction = void (VLProfileMenuController::*)();
  // A titled row (a key, localised) whose action goes to this controller.
  std::shared_ptr<VLHMenuItem> actionItem(const std::string& title, ItemAction action, const std::string& image = {});
  std::shared_ptr<VLHMenuItem> senderItem(const std::string& title,
                                          void (VLProfileMenuController::*action)(const NSObject*));
  void addHeaderRow(std::vector<std::shared_ptr<VLHMenuItem>>& items);
  void addMiddleRows(std::vector<std::shared_ptr<VLHMenuItem>>& items);
  void addHostRows(std::vector<std::shared_ptr<VLHMenuItem>>& items);
  std::shared_ptr<VLHMenuItem> presenceItem(const std::shared_ptr<VLHMenuItem>& dnd);
  std::vector<std::shared_ptr<VLHMenuItem>> presenceSubItems(const std::shared_ptr<VLHMenuItem>& dnd);
  std::shared_ptr<VLHMenuItem> dndItem();
  std::shared_ptr<VLHMenuItem> statusRow();
  std::shared_ptr<VLHMenuItem> workLocationItem();
  std::shared_ptr<VLHMenuItem> profileItem();
  std::shared_ptr<VLHMenuItem> chatLinkItem();
  std::shared_ptr<VLHMenuItem> aiCreditsItem();
  std::shared_ptr<VLHMenuItem> sharedCallsItem();
  std::shared_ptr<VLHMenuItem> helpItem();
  bool showsEmployeeFeedback() const;
  void trackAction(std::int32_t name, std::int32_t location);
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
  // What the status field showed when the menu was built: equal at the end
  // of an edit, nothing was typed.
  std::string shownStatusMessage_;
  std::weak_ptr<VLReceiveCallSettingResult> selfResult_;
  bool statusMessageEditable_ = false, selectCallItem_ = false, emailExpand_ = false, maskEmail_ = false;
};
