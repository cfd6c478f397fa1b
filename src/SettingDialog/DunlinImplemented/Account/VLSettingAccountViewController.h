#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/VLMessengerUISinkProtocol.h"
#include "SettingDialog/VLSettingItemViewController.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/VLTrackingScrollViewProtocol.h"

class NSImageView;
class NSOpenPanel;
class PVLButton;
class VLEditAvatarPanel;
class VLMyPresenceInfo;
class VLSettingAccountTab;
class VLTableView;

// The My Account page: its router targets and listeners, the appearance and
// relayout steps, the account buttons, the coach-mark timer relay and the
// hover over the older device list. Main thread only. The steps named after
// the header, the layout, the encryption entrance and the lists are virtual:
// their features fill them.
class VLSettingAccountViewController : public VLSettingItemViewController,
                                       public VLPSAudioStatusProtocol,
                                       public VLMeetingProtocol,
                                       public VLMessengerUISinkProtocol,
                                       public VLPTSinkProtocol,
                                       public VLTrackingScrollViewProtocol {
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
  virtual void update();

  // The account buttons.
  void onViewMyProfileButtonClicked();
  void onUpdateAccount();
  void onAccountAdvancedFeatureButtonClicked();

  // Hover over the older device list.
  void mouseEnteredView(NSView* view) override { mouseMovedOnView(view); }
  void mouseMovedOnView(NSView* view) override;
  void mouseExitedView(NSView* view) override;

  // VLMeetingProtocol: the enrolment status commands, 318 and 319.
  bool onConfStatusChanged(std::int32_t cmd, std::int32_t params) override;

  // Views.
  const std::shared_ptr<NSImageView>& presenceImageView() const { return presenceImageView_; }
  const std::shared_ptr<PVLButton>& updateAccountButton() const { return updateAccountButton_; }
  const std::shared_ptr<PVLButton>& viewMyProfileButton() const { return viewMyProfileButton_; }
  const std::shared_ptr<PVLButton>& accountAdvanceFeatureButton() const { return accountAdvanceFeatureButton_; }
  const std::shared_ptr<VLTableView>& tabDeviceList() const { return tabDeviceList_; }
  void setTabDeviceList(std::shared_ptr<VLTableView> table) { tabDeviceList_ = std::move(table); }
  const std::shared_ptr<VLEditAvatarPanel>& editAvatarPanel() const { return editAvatarPanel_; }
  void setEditAvatarPanel(std::shared_ptr<VLEditAvatarPanel> panel) { editAvatarPanel_ = std::move(panel); }
  // The smart-recognition export chooser, while one is up.
  const std::shared_ptr<NSOpenPanel>& downloadSmartRecognitionPanel() const { return downloadSmartRecognitionPanel_; }
  void setDownloadSmartRecognitionPanel(std::shared_ptr<NSOpenPanel> panel) {
    downloadSmartRecognitionPanel_ = std::move(panel);
  }

  // The enrolment flags.
  bool isVoicePrint() const { return isVoicePrint_; }
  void setIsVoicePrint(bool on) { isVoicePrint_ = on; }
  bool isReuseSmartVoice() const { return isReuseSmartVoice_; }
  void setIsReuseSmartVoice(bool on) { isReuseSmartVoice_ = on; }
  bool isCreateNewVoiceReuse() const { return isCreateNewVoiceReuse_; }
  void setIsCreateNewVoiceReuse(bool on) { isCreateNewVoiceReuse_ = on; }

  // What the other features do at appearance and relayout.
  virtual void toggleUIWithAllowMultiLogin(bool allowMultiLogin) { (void)allowMultiLogin; }
  virtual void updateUserType() {}
  virtual void updateDLP() {}
  virtual void checkToShowEncryptButton() {}
  virtual void refreshViewHeight() {}
  virtual void setUpViewsForCommonComponent();
  virtual void reloadWhereYouSignListWithRefresh() {}

 protected:
  void init();

 private:
  void closeDownloadSmartRecognitionPanel();

  bool hasAppeared_ = false;
  bool isVoicePrint_ = false, isReuseSmartVoice_ = false, isCreateNewVoiceReuse_ = false;
  std::shared_ptr<VLMyPresenceInfo> presenceInfo_;
  std::shared_ptr<NSImageView> presenceImageView_;
  std::shared_ptr<PVLButton> updateAccountButton_, viewMyProfileButton_, accountAdvanceFeatureButton_;
  std::shared_ptr<VLTableView> tabDeviceList_;
  std::shared_ptr<VLEditAvatarPanel> editAvatarPanel_;
  std::shared_ptr<NSOpenPanel> downloadSmartRecognitionPanel_;
};
