#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IPTAppWebServiceSink;
class NSImage;

// Test and velt-host controls of the simulated main application
// (host/App/SimulatedPTApp.cpp). Set facts from the main thread.
namespace app_controls {

// Every source a facade may find missing. All are present after install.
enum class PTAppSource {
  PTHelper,        // router singleton IVLPTHelper
  AppApi,          // its getPTAppApi
  RegistryApi,     // the API in the message-queue registry ("com.veltus.module.PTApp")
  ServiceMgr,      // the API's service manager
  AccountService,  // service 4
  AccountProfile,  // its interface 5
  WebService,      // service 1
  WebServiceAPI,   // its interface 2
  ConfService,     // service 29 (and IVLPTHelper's PTAppConfService)
  ConfConfig,      // its interface 34
  PhoneService,    // service 14
  PBXModule,       // its interface 16
  PBXDataService,  // the phone module's data service
  SDKService,      // service 20
  SDKCustomize,    // its interface 23
  UserProfile,
  Messenger,
  SettingHelper,
  NotificationSettingMgr,
  DeepLinkHandler,
  LoginMgr,             // router singleton IVLLoginMgr
  PTUIHelper,           // router singleton IVLPTUIHelper
  NBWebService,         // the API's web service (update checks, proxy settings)
  RegistryWebService,   // that web service in the registry ("com.Nimbrel.module.WebService")
  EventTrackerService,  // IVLPTHelper's PTEventTrackerService
  MessengerMyself,      // the messenger's record of the signed-in user
  DeviceModule,         // service 6
  UserDeviceList,       // its interface 8
  WebServiceV2,         // the web service's interface 3
};

struct PTAppFacts {
  // Process and login.
  bool loggedIn = false;
  bool inMeeting = false;
  bool runAsStandaloneMeeting = false;
  bool runAsVeltApp = true;
  bool multiProcessMeetingEnabled = false;
  // The system's appearance; the user's choice (userAppearance 1 light,
  // 2 dark) goes before it, as the application's appearance does.
  bool darkMode = false;
  bool supportUserAppearance = true;
  long userAppearance = 0;
  long fontSizeRate = 100;
  long lastFontSizeRate = 100;

  // Account profile (account service interface 5).
  int canUpgrade = 0;
  // Whether the chat user interface has loaded (IVLPTUIMgr).
  bool chatUILoaded = false;
  std::string userID;
  int changePictureEnabled = 0, importPhotosEnabled = 0;
  int paidUser = 0;
  int dlpMeet = 0, dlpChat = 0, dlpApp = 0, dlpSMS = 0;
  int noMeetingLicense = 0;
  int onPremUser = 0;
  std::string freeMeetingDurationLimit;
  int cloudPBX = 0;
  int switchThemeDisabled = 0;

  // Conference configuration (interface 34).
  int multiJoinSubProcess = 0;
  // The conference configuration's meeting state: 2 while in a meeting.
  int meetingState = 0;
  int canAccessWebService = 0;
  bool hideRecording = false;

  // Web service (interface 2).
  int govUser = 0, dodUser = 0;
  std::string webAccessToken;
  std::string webHostAddress;
  // The API's web service: the account's web domain and the session token.
  std::string webDomain;
  std::string webSessionToken;

  // API.
  bool useDisplayNameStyle = false;
  int allowMultiDeviceLogin = 0;
  int videoVirtualBkgndEnabled = 0;
  std::int32_t navWebResult = 0;
  int upgradeResult = 0;
  int signOutAllResult = 0;
  std::string veltDomain;
  std::string veltIQHomePageURL;
  std::string activeMeetingHostID;

  // User profile.
  std::int32_t loginType = 100;
  std::string email, picturePath, displayName, firstName, lastName;
  int webEnableAssistant = 0, hideAssistantOnIdle = 0, lockedAssistantPhone = 0, enableAssistantMeeting = 0,
      lockedAssistantMeeting = 0, supportAssistantMeeting = 0, enableAssistantPhone = 0,
      modifiedAssistantPhoneManually = 0;
  int clipsEnabled = 0, clipsCreateAllowed = 0, calendarSidePanel = 0;
  int noticeTip = 0;

  // Messenger and setting helper.
  int imEnabled = 0;  // the account profile's
  bool messengerModePresent = true;
  std::int32_t messengerMode = 1;
  std::int32_t chatOptionValue = 0;
  std::int32_t chatTabRestricted = 0;
  std::int32_t newChatDropdown = 0;
  // Until the user's setting (policy 481) is written.
  std::int32_t goIdleInMinutes = 0;
  // The status message, as the messenger and its record of the user read it.
  std::string myStatus;
  std::string myJid = "me@xmpp.velt.us";
  bool memlogQuickPaste = false;
  bool maskInfoEnabled = false;

  // The user-interface helper's answers (the web domain is veltDomain above;
  // Gov is govUser); its showAboutView calls are counted.
  std::optional<std::string> displayVersion;
  bool coBrandEnabled = false, feedbackOff = false, disableReportProblem = false, surveyFeedback = false;

  // Phone capability words and SDK-host customisation.
  std::array<std::uint64_t, 4> phoneCapability{0, 0, 0, 0};
  int vbWithoutLogin = 0;

  // Phone account options; bit 20 of the second word is voicemail encryption.
  std::array<std::uint64_t, 2> phoneAccountOptions{0, 0};
  // Escrow settings of the account profile.
  std::int32_t escrowEnabled = 0, escrowAllowUserBackupKey = 0;
  std::string escrowApprovalContact, escrowRecoveryContact;
  // The five strings the application puts in the key-backup start record.
  std::array<std::string, 5> kbInitStrings{};
  std::string computerName = "Simulated computer";
};

// The chat notification-settings manager's store: option records by type,
// sidebar options with a mandatory flag, the in-call mute.
struct NotificationSettingFacts {
  struct Option {
    std::int32_t value = 0;
    std::int32_t hintLineMode = 1;
    std::int32_t privateUnreadBadge = 1;
    std::int32_t cmcUnreadCount = 1;
    std::int32_t receiveMode = 0;
    std::int32_t receiveSubMode = 0;
  };
  std::map<std::int32_t, Option> options;  // a type not here fails its query
  bool queriesFail = false;
  struct SidebarOption {
    std::int32_t value = 0;
    std::int32_t mandatory = 0;
  };
  std::map<std::int32_t, SidebarOption> sidebar;
  std::int32_t sidebarWriteResult = 1;
  std::int32_t inCallMute = 0;
  bool inCallMuteReadFails = false;
};
NotificationSettingFacts& notificationSettings();
// The app-bridge events the deep-link handler heard: {kind, params, name, last}.
std::vector<std::string> appBridgeEvents();
// The assistant options the phone service was sent, "kind=value", in order.
std::vector<std::string> assistantOptionUpdates();
// How often the user-interface helper was asked to restart the application.
int applicationRestarts();
int aboutViewShows();
// The work locations the user-interface helper was given, in order.
std::vector<std::int64_t> workLocationCalls();

// Registers IVLPTHelper, IVLLoginMgr and IVLPTUIHelper with the router and
// the API and its web service with the message-queue registry.
void installSimulatedPTApp();
PTAppFacts& ptAppFacts();
void setPTAppSourcePresent(PTAppSource source, bool present);
// Resets facts, presence and recordings (the router is left as it is).
void resetSimulatedPTApp();

// Shorthands for velt-host.
void signIn(const std::string& firstName, const std::string& lastName);
void signOut();
void setInMeeting(bool inMeeting);
void setAccountFacts(bool paidUser, bool canUpgrade, bool canAccessWebService);

// What the simulated application was asked to do.
std::vector<IPTAppWebServiceSink*> webServiceSinks();
int webServiceRegisterCount();
// Both arguments of each data-item refresh.
std::vector<std::pair<std::string, std::string>> refreshDataItemsCalls();
// Data requests of the web service: the items and the request id.
std::vector<std::pair<std::vector<std::string>, std::string>> webDataRequests();
std::vector<std::pair<std::int32_t, std::string>> navWebCalls();
std::vector<std::array<std::string, 7>> phoneLogRecords();
int upgradeCalls();
// The pictures handed to the user-interface helper's uploadAvatar, in order.
std::vector<std::shared_ptr<NSImage>> uploadedAvatars();
int signOutAllCalls();
// The manual flags of the phone module's personalised-signature-deleted calls.
std::vector<bool> personalizedSignatureDeletions();
// The simulated web service calls every registered sink on the calling thread.
void deliverKickoutDevice(const std::string& deviceInfo, unsigned int result);

}  // namespace app_controls
