#pragma once

#include <memory>
#include <string>

#include "App/CPTServicePtr.h"
#include "App/HostEventProtocols.h"
#include "SettingAPI/GetAccountProfile.h"
#include "SettingAPI/TabProtocols/IVLSettingAccountTab.h"
#include "SettingAPI/TabProtocols/IVLSmartRecognitionMgr.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"

class IPTAccountService;
class IPTAccountProfile;
namespace ps {
class IPSContext;
}

// The My Account tab: its side-bar row and badge, the page's life, picture
// editing at login, the user's own contact record, and the smart-recognition
// flags and coach mark. Main thread only, but for the class methods, which
// read the settings service.
class VLSettingAccountTab : public VLSettingPageTab<VLSettingAccountViewController>,
                            public IVLSettingAccountTab,
                            public IVLSmartRecognitionMgr,
                            public VLLoginProtocol {
 public:
  static std::shared_ptr<VLSettingAccountTab> shared();
  static void load();
  // Login target, coach-mark singleton and the contact listeners; the
  // factory runs it once the tab exists.
  void init();
  ~VLSettingAccountTab() override;
  void cleanUp() override;
  void createItem() override;
  void windowWillAppear() override;

  // IVLSettingAccountTab.
  void registerTab() override;
  void updateTrail(bool reload) override;
  void updateUserButton() override;
  // Asks the main application to refresh the signed-in sessions; the list
  // arrives later as "PT_EVENT_ON_USERDEVICELIST_UPDATE".
  void refreshNewDeviceList() override;
  IPTAccountProfile* accountProfile(const CPTServicePtr<IPTAccountService>& accountService) override {
    return GetAccountProfile(accountService);
  }

  // IVLSmartRecognitionMgr, the host's questions about the coach mark.
  bool isCoachMarkAvailable() override;
  void markCoachMarkShowing() override;
  void markCoachMarkShown() override;
  void registerCoachMark() override;
  void unregisterCoachMark() override;
  std::string coachMarkTip() override;

  // VLLoginProtocol: picture editing follows the account's options.
  void didLogin() override;
  void didLogout() override;

  // The smart-recognition flags: scene 1's context of the settings service,
  // all NO without it.
  static ps::IPSContext* psContext();
  static bool isSmartRecognitionEnable();
  static bool isVideoSmartRecognitionEnable();
  static bool isAudioSmartRecognitionEnable();
  static bool isRegistedVideoSmartRecognition();
  static bool isRegistedAudioSmartRecognition();
  static bool isVideoSmartRecognitionImageIdeal();
  static bool isAgreedAudioRecognitionDisclaimer();
  static bool isVHSNTEnrollmentForVoiceEnabled();
  static bool isVHSNTForVoiceEnabled();
  static bool isOrchardSNTEnrollmentForVoiceEnabled();
  static bool isOrchardSNTForVoiceEnabled();
  static bool isVHSNTEnrollmentForVideoEnabled();
  static bool isVHSNTForVideoEnabled();
  // Voice printing is for outside meetings.
  static bool canVoicePrint();
  // The banners that offer to reuse an SNT enrolment (or the user's voice for SNT).
  static bool showVoiceBanner();
  static bool showVideoBaner();
  // Smart recognition is on and the client lies in the badge's version window.
  static bool isAvaliableVersionForNewBadge();

 private:
  void addBuddyListeners();
  void removeBuddyListeners();
  void onMySelfBuddyUpdate();
};
