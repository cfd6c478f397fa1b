#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/IPTEventTrackerService.h"
#include "App/VLMessengerUISinkProtocol.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSFont.h"
#include "AppKit/NSTableViewDataSource.h"
#include "AppKit/NSTableViewDelegate.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "SettingAPI/VLSettingAccountCtrlAPI.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSDeviceManagementDelegate.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/VLTrackingScrollViewProtocol.h"

class Button;
class NSImage;
class NSImageView;
class NSOpenPanel;
class NSTextField;
class PVLBannerView;
class PVLButton;
class PVLIconButton;
class PVLLine;
class PVLTextBadge;
class VLBaseView;
class VLButton;
class VLHLine;
class VLHelpButton;
class VLLabel;
class VLMyPresenceInfo;
class VLPopoverController;
class VLPTRoundImageView;
class VLEncryptDetailWindowCtrl;
class VLSAccountWhereSignListView;
class VLSWhereSignViewModel;
class VLSettingAccountDeviceInfo;
class VLTableScrollView;
class VLSettingAccountTab;
class VLTableView;
class VLTextLabel;
class VLAlertPanel;
class VLAlertWindowHost;
class VLVideoRecognitionWebView;
class VLVoicePrintViewController;

// The My Account page: its router targets and listeners, the appearance and
// relayout steps, the account buttons, the coach-mark timer relay and the
// hover over the older device list; its layout (+Layout.cpp), profile header
// (+Header.cpp) and smart-recognition section (+SmartRecognition.cpp). Every
// appearance and relayout rebuilds the views; placing a view replaces its
// constraints, and the page records constraints only (nothing here runs the
// layout evaluator); the sessions list (+Sessions.cpp), the older device
// list (+DeviceList.cpp), the encryption entrance (+Encrypt.cpp) and the
// enrolment flows (+Enrolment.cpp) with their events (+EnrolmentEvents.cpp).
// Main thread only, but for the sessions list's loading job and the
// settings service's and meeting's events, which move to the main queue.
class VLSettingAccountViewController : public VLSettingItemViewController,
                                       public VLEditAvatarPanelDelegate,
                                       public VLPSAudioStatusProtocol,
                                       public VLMeetingProtocol,
                                       public VLMessengerUISinkProtocol,
                                       public VLPTSinkProtocol,
                                       public VLTrackingScrollViewProtocol,
                                       public VLSDeviceManagementDelegate,
                                       public VLSettingAccountCtrlAPI,
                                       public NSTableViewDataSource,
                                       public NSTableViewDelegate {
 public:
  static constexpr const char* kUserDeviceListUpdateNotification = "PT_EVENT_ON_USERDEVICELIST_UPDATE";

  // A page with its targets and listeners in place.
  template <class Page = VLSettingAccountViewController>
  static std::shared_ptr<Page> make() {
    auto page = std::make_shared<Page>();
    static_cast<VLSettingAccountViewController&>(*page).init();
    return page;
  }
  ~VLSettingAccountViewController() override;

  // NO when the SDK host hides the account page (key 19); otherwise whether
  // the main application's web service is reachable.
  static bool isVisible();
  // One interaction of the page (category 9) for the host's tracker.
  static void trackSettingInteractionWithName(std::int32_t name, std::int32_t type, const nlohmann::json& oldValue,
                                              const nlohmann::json& newValue);

  std::shared_ptr<VLSettingAccountTab> settingTab() const;
  // YES from the first viewWillAppear on.
  bool hasAppeared() const { return hasAppeared_; }
  bool enableNewDeviceManagementUI() const;
  bool disableShowHardwareInfo() const;

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  // Takes back every registration; running it twice is harmless.
  void cleanUp() override;

  // Refresh.
  void relayoutUI();
  void updateUserButton();
  std::shared_ptr<VLMyPresenceInfo> presenceInfo() const { return presenceInfo_; }
  void setPresenceInfo(std::shared_ptr<VLMyPresenceInfo> info);

  // The account buttons.
  void onViewMyProfileButtonClicked();
  void onUpdateAccount();
  void onAccountAdvancedFeatureButtonClicked();

  // Hover over the older device list.
  void mouseEnteredView(NSView* view) override { mouseMovedOnView(view); }
  void mouseMovedOnView(NSView* view) override;
  void mouseExitedView(NSView* view) override;

  // VLMeetingProtocol: the enrolment status commands, 318 and 319, from
  // any thread; answered YES at once, handled on the main queue.
  bool onConfStatusChanged(std::int32_t cmd, std::int32_t params) override;
  // VLPSAudioStatusProtocol, from the service's thread; handled on the main queue.
  void psSpkEmbInfoChanged(bool manual, bool exist) override;
  void psManualSpkEmbStatusChanged(bool status) override;
  void psSmartRecognitionSettingChanged() override;
  void psOrchardSNTSettingChanged() override;

  // Header views.
  const std::shared_ptr<VLPTRoundImageView>& avatarImageView() const { return avatarImageView_; }
  const std::shared_ptr<VLButton>& avatarEditButton() const { return avatarEditButton_; }
  const std::shared_ptr<VLLabel>& nameTextField() const { return nameTextField_; }
  const std::shared_ptr<VLLabel>& emailTextField() const { return emailTextField_; }
  const std::shared_ptr<VLButton>& maskEmailButton() const { return maskEmailButton_; }
  const std::shared_ptr<NSImageView>& presenceImageView() const { return presenceImageView_; }
  const std::shared_ptr<VLButton>& btnUserInfoType() const { return btnUserInfoType_; }
  const std::shared_ptr<NSImageView>& dlpIcon() const { return dlpIcon_; }
  const std::shared_ptr<Button>& updateAccountButton() const { return updateAccountButton_; }
  const std::shared_ptr<Button>& viewMyProfileButton() const { return viewMyProfileButton_; }
  const std::shared_ptr<Button>& accountAdvanceFeatureButton() const { return accountAdvanceFeatureButton_; }
  const std::shared_ptr<VLTableView>& tabDeviceList() const { return tabDeviceList_; }
  void setTabDeviceList(std::shared_ptr<VLTableView> table) { tabDeviceList_ = std::move(table); }
  // Lazy: made on first use.
  const std::shared_ptr<VLEditAvatarPanel>& editAvatarPanel();
  void setEditAvatarPanel(std::shared_ptr<VLEditAvatarPanel> panel) { editAvatarPanel_ = std::move(panel); }
  const std::shared_ptr<VLPopoverController>& popoverController();
  const std::shared_ptr<VLTextLabel>& textField() const { return textField_; }
  const std::shared_ptr<VLButton>& btnLearnMore() const { return btnLearnMore_; }
  // The smart-recognition export chooser, while one is up.
  const std::shared_ptr<NSOpenPanel>& downloadSmartRecognitionPanel() const { return downloadSmartRecognitionPanel_; }
  void setDownloadSmartRecognitionPanel(std::shared_ptr<NSOpenPanel> panel) {
    downloadSmartRecognitionPanel_ = std::move(panel);
  }

  // The lists below the header: the sessions list (made on first use) and
  // the older device list's seven top-level views (nil until it is built).
  const std::shared_ptr<VLSAccountWhereSignListView>& whereSignListView();
  const std::shared_ptr<PVLLine>& horizontalLine();
  bool hasHorizontalLine() const { return horizontalLine_ != nullptr; }
  const std::shared_ptr<NSTextField>& txtDeviceTitle() const { return txtDeviceTitle_; }
  const std::shared_ptr<NSTextField>& txtDeviceName() const { return txtDeviceName_; }
  const std::shared_ptr<NSTextField>& txtDeviceStatus() const { return txtDeviceStatus_; }
  const std::shared_ptr<PVLButton>& btnSignOutAll() const { return btnSignOutAll_; }
  const std::shared_ptr<PVLIconButton>& refreshButton() const { return refreshButton_; }
  const std::shared_ptr<VLBaseView>& devicesListBaseView() const { return devicesListBaseView_; }
  // The encryption entrance, which only counts in the page height here.
  const std::shared_ptr<VLButton>& encryptButton() const { return encryptButton_; }
  void setEncryptButton(std::shared_ptr<VLButton> button) { encryptButton_ = std::move(button); }

  // Smart-recognition views.
  const std::shared_ptr<VLBaseView>& smartRecognitionView() const { return smartRecognitionView_; }
  const std::shared_ptr<VLHLine>& smartRecognitionBeginLine() const { return smartRecognitionBeginLine_; }
  const std::shared_ptr<VLLabel>& smartRecognitionLabel() const { return smartRecognitionLabel_; }
  const std::shared_ptr<PVLTextBadge>& badgeView() const { return badgeView_; }
  const std::shared_ptr<PVLIconButton>& downloadSmartRecognitionButton() const {
    return downloadSmartRecognitionButton_;
  }
  const std::shared_ptr<VLBaseView>& videoRecognitionView() const { return videoRecognitionView_; }
  const std::shared_ptr<VLLabel>& videoRecognitionLabel() const { return videoRecognitionLabel_; }
  const std::shared_ptr<VLLabel>& videoRecognitionDescription() const { return videoRecognitionDescription_; }
  const std::shared_ptr<VLHelpButton>& videoHelpBtn() const { return videoHelpBtn_; }
  const std::shared_ptr<PVLBannerView>& videoBannerView() const { return videoBannerView_; }
  const std::shared_ptr<VLButton>& uploadImageButton() const { return uploadImageButton_; }
  const std::shared_ptr<VLButton>& deleteImageButton() const { return deleteImageButton_; }
  const std::shared_ptr<VLBaseView>& audioRecognitionView() const { return audioRecognitionView_; }
  const std::shared_ptr<VLLabel>& voiceRecognitionLabel() const { return voiceRecognitionLabel_; }
  const std::shared_ptr<VLLabel>& voiceRecognitionDescription() const { return voiceRecognitionDescription_; }
  const std::shared_ptr<VLHelpButton>& voiceHelpBtn() const { return voiceHelpBtn_; }
  const std::shared_ptr<PVLBannerView>& voiceBannerView() const { return voiceBannerView_; }
  const std::shared_ptr<VLButton>& uploadVoiceButton() const { return uploadVoiceButton_; }
  const std::shared_ptr<VLButton>& deleteVoiceButton() const { return deleteVoiceButton_; }
  const std::shared_ptr<VLHLine>& smartRecognitionEndLine() const { return smartRecognitionEndLine_; }

  // The enrolment flags.
  bool isVoicePrint() const { return isVoicePrint_; }
  void setIsVoicePrint(bool on) { isVoicePrint_ = on; }
  bool isReuseSmartVoice() const { return isReuseSmartVoice_; }
  void setIsReuseSmartVoice(bool on) { isReuseSmartVoice_ = on; }
  bool isCreateNewVoiceReuse() const { return isCreateNewVoiceReuse_; }
  void setIsCreateNewVoiceReuse(bool on) { isCreateNewVoiceReuse_ = on; }

  // Layout (+Layout.cpp).
  bool isLayoutSingleLogin() const { return isLayoutSingleLogin_; }
  virtual void setUpViewsForCommonComponent();
  void setUpViews();
  virtual void toggleUIWithAllowMultiLogin(bool allowMultiLogin);
  virtual void refreshViewHeight();
  virtual void setDeviceListView();

  // Profile header, plan badge and popover (+Header.cpp).
  virtual void update();
  virtual void updateUserType();
  virtual void updateDLP();
  bool canUpgrade() const;
  std::string getFreeUserMeetingDurationLimit() const;
  std::shared_ptr<NSImage> gradientImageFroUserInfo() const;
  static std::shared_ptr<VLLabel> createLabelWithAlignment(int alignment, const NSFont& font,
                                                           const std::optional<NSColor>& backgroundColor);
  // The mask button's action; its click has flipped the button's state.
  void onMaskEmailButtonClicked();
  // The mask button's tooltip key for its state and the sign-in kind.
  static std::string maskTooltipKey(bool inClear, std::int32_t loginType);
  void onUserInfoHover(VLButton& sender);
  void hoverUserInfoPopoverIfNeeded(VLButton& sender);
  void onUserInfoClick();
  void showUserInfoPopover();
  void onLernMoreLink();
  void clickOnEditAvatar();
  void editAvatarWithImage(std::shared_ptr<NSImage> image, bool newAvatar);
  void openImagePickerWithCompletion(std::function<void(std::shared_ptr<NSImage>)> completion);
  void avatarEditComplete(VLEditAvatarPanel& panel, std::shared_ptr<NSImage> outImage) override;

  // Smart-recognition section (+SmartRecognition.cpp).
  void setUpSmartRecognitionViews();
  void updateSmartRecognitionView();
  void relayoutSmartRecognition();
  bool canShowDownloadSmartRecognition() const;
  void downloadSmartRecognition();
  void closeDownloadIfNeed();
  bool showVoiceBanner() const;
  bool showVideoBaner() const;
  // The banners' texts for the account's flags.
  static std::string videoBannerText();
  static std::string voiceBannerText();
  void uploadImageButtonActionWithSender(NSControl& sender);
  void deleteImageButtonActionWithSender(NSControl& sender);
  void uploadVoiceButtonActionWithSender(NSControl& sender);
  void deleteVoiceButtonActionWithSender(NSControl& sender);
  // The enrolment operations behind the section's buttons and banners (+Enrolment.cpp).
  virtual void uploadVideoImage();
  virtual void deletVideoImage();
  virtual void updateVoiceRecording();
  virtual void deletVoiceRecording();
  virtual void showSmartRecognitionImageDisclaimer();
  virtual void reuseVoiceRecordingForOthers();

  // Enrolment (+Enrolment.cpp): the page, the dialog and the one alert panel
  // of the section, each made on first use and kept.
  const std::shared_ptr<VLVideoRecognitionWebView>& videoRecognitionWebview();
  const std::shared_ptr<VLVoicePrintViewController>& voicePrintVewCtrl();
  const std::shared_ptr<VLAlertPanel>& personalizedVoicePrivicy();
  void downloadNebulonForPersonalVoice();
  void onVoicePrint() { recordVoicePrint(); }
  void recordVoicePrint();
  void showVoicePrintResultIfNeed();
  void voicePrintAnalyseCallback(std::uint32_t status);
  void onDeleteVoiceRecognition();
  void showAudioRecognitionDisclaimer();
  void agreeAudioSmartRecognitionDisclaimer();
  void showSmartRecognitionVoiceDisclaimer();
  void reuseImageForSmartRecognition();
  void reuseSNTImageSuccess();
  void enrollmentVoiceSuccess();
  void enrollmentVoiceCallback(std::int32_t status);
  void enrollmentImageCallback(std::int32_t status);
  void handleSmartRecognitionSettingChanged();
  void onSmartRecognitionSettingChanged();
  static VNoticeInteractInfo_s defaultAudioSettingInteract();
  static void trackingNoticeInteract(VNoticeInteractInfo_s info);

  // Signed-in sessions list (+Sessions.cpp). Each load carries a number: a
  // hand-off older than the newest load started is dropped.
  virtual void reloadWhereYouSignListWithRefresh();
  const std::vector<std::shared_ptr<VLSWhereSignViewModel>>& signDeviceArray() const { return signDeviceArray_; }
  void deviceRefreshSuccess() { reloadWhereYouSignListWithRefresh(); }
  void deviceManagementSignOutClickWithRow(std::int64_t row, bool isSignOut) override;
  void deviceManagementRefreshClick() override;
  void deviceManagementSignOutAllSession() override;
  void deviceManagementEncryptButtonClick() override { onEncryptButtonClicked(); }
  // Sign-out of every session, after the calling module's prompt if it puts one up.
  void onSignOutAll(const std::shared_ptr<NSControl>& sender);
  void onRevokeXmppToken(bool succeeded);

  // Older device list (+DeviceList.cpp).
  virtual void reloadDeviceLlistInfo(bool reload);
  void reloadListWithRefresh(bool refresh);
  void refreshOldDeviceList();
  void onRefresh();
  const std::vector<std::shared_ptr<VLSettingAccountDeviceInfo>>& arrDeviceList() const { return arrDeviceList_; }
  const std::shared_ptr<VLTableScrollView>& tabDeviceListScrollView() const { return tabDeviceListScrollView_; }
  std::int64_t numberOfRowsInTableView(NSTableView& tableView) override;
  double tableViewHeightOfRow(NSTableView& tableView, std::int64_t row) override;
  bool tableViewShouldSelectRow(NSTableView& tableView, std::int64_t row) override;
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn* column,
                                                      std::int64_t row) override;
  std::shared_ptr<NSTableRowView> tableViewRowViewForRow(NSTableView& tableView, std::int64_t row) override;
  // The messenger's events and the revocation result: main thread.
  void Notify_MyDeviceListInfoReady() override;
  void Notify_MyDeviceListPresenceChange(const void* info) override;
  void Notify_MyDeviceListMultiPresenceChange(const void* info) override;
  void Notify_DeviceSignedOut(std::int32_t isSuccess, const void* info) override;
  void onRevokeXmppToken(const void* info, std::uint32_t result) override;

  // Encryption entrance (+Encrypt.cpp).
  bool isAllowMultiDeviceLogin() const;
  virtual void checkToShowEncryptButton();
  void loadEncryptButton();
  void removeEncryptButton();
  void onEncryptButtonClicked();
  const std::shared_ptr<VLEncryptDetailWindowCtrl>& windowCtrl();
  const std::shared_ptr<PVLLine>& advanceLineView() const { return advanceLineView_; }
  void showEncryptSetting() override;
  void hideEncryptEntranceButton() override { refreshEncryptionEntrance(); }
  void refreshEncryptionEntrance() override;

 protected:
  void init();
  // The section's geometry from its views' visibility (the refresh's last step).
  void layoutSmartRecognitionSection();

 private:
  void closeDownloadSmartRecognitionPanel();
  // Enrolment: one alert of the section on the shared panel.
  struct SectionAlert;
  void showSectionAlert(const SectionAlert& alert);
  // The account tab is showing; the page's window as an alert host.
  static bool isTabShowing();
  VLAlertWindowHost* windowAttachment();
  // Runs the event's work on the main queue, in arrival order, while the page lives.
  void onMainQueue(std::function<void(VLSettingAccountViewController&)> work);
  // Layout.
  void layoutMultiLogin();
  void layoutSingleLogin();
  void placeWhereSignListView();
  void setOlderListHidden(bool hidden);
  // Header.
  std::string secondLine();
  // Sessions list.
  void setOldListSignOutAllEnabled(bool enabled);
  // The IM router's registration of this page.
  void registerAccountCtrlAPI();
  void withdrawAccountCtrlAPI();

  bool hasAppeared_ = false;
  bool isVoicePrint_ = false, isReuseSmartVoice_ = false, isCreateNewVoiceReuse_ = false;
  bool isLayoutSingleLogin_ = false;
  std::shared_ptr<VLMyPresenceInfo> presenceInfo_;
  std::shared_ptr<VLPTRoundImageView> avatarImageView_;
  std::shared_ptr<VLButton> avatarEditButton_, maskEmailButton_, btnUserInfoType_;
  std::shared_ptr<VLLabel> nameTextField_, emailTextField_;
  std::shared_ptr<NSImageView> presenceImageView_, dlpIcon_;
  std::shared_ptr<Button> updateAccountButton_, viewMyProfileButton_, accountAdvanceFeatureButton_;
  std::shared_ptr<VLTableView> tabDeviceList_;
  std::shared_ptr<VLEditAvatarPanel> editAvatarPanel_;
  std::shared_ptr<VLPopoverController> popoverController_;
  std::shared_ptr<VLTextLabel> textField_;
  std::shared_ptr<VLButton> btnLearnMore_;
  std::shared_ptr<NSOpenPanel> downloadSmartRecognitionPanel_;

  std::shared_ptr<VLSAccountWhereSignListView> whereSignListView_;
  std::shared_ptr<PVLLine> horizontalLine_;
  std::shared_ptr<NSTextField> txtDeviceTitle_, txtDeviceName_, txtDeviceStatus_;
  std::shared_ptr<PVLButton> btnSignOutAll_;
  std::shared_ptr<PVLIconButton> refreshButton_;
  std::shared_ptr<VLBaseView> devicesListBaseView_;
  std::shared_ptr<VLButton> encryptButton_;
  std::shared_ptr<PVLLine> advanceLineView_;
  std::shared_ptr<VLEncryptDetailWindowCtrl> windowCtrl_;
  std::vector<std::shared_ptr<VLSWhereSignViewModel>> signDeviceArray_;
  std::uint64_t sessionLoadsStarted_ = 0;
  std::vector<std::shared_ptr<VLSettingAccountDeviceInfo>> arrDeviceList_;
  std::shared_ptr<VLTableScrollView> tabDeviceListScrollView_;

  std::shared_ptr<VLBaseView> smartRecognitionView_, videoRecognitionView_, audioRecognitionView_;
  std::shared_ptr<VLHLine> smartRecognitionBeginLine_, smartRecognitionEndLine_;
  std::shared_ptr<VLLabel> smartRecognitionLabel_, videoRecognitionLabel_, videoRecognitionDescription_,
      voiceRecognitionLabel_, voiceRecognitionDescription_;
  std::shared_ptr<PVLTextBadge> badgeView_;
  std::shared_ptr<PVLIconButton> downloadSmartRecognitionButton_;
  std::shared_ptr<VLHelpButton> videoHelpBtn_, voiceHelpBtn_;
  std::shared_ptr<PVLBannerView> videoBannerView_, voiceBannerView_;
  std::shared_ptr<VLButton> uploadImageButton_, deleteImageButton_, uploadVoiceButton_, deleteVoiceButton_;

  std::shared_ptr<VLVideoRecognitionWebView> videoRecognitionWebview_;
  std::shared_ptr<VLVoicePrintViewController> voicePrintVewCtrl_;
  std::shared_ptr<VLAlertPanel> personalizedVoicePrivicy_;
};
