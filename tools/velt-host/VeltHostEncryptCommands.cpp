// velt-host commands for end-to-end encryption: the crypto bundle among the
// application's frameworks, the host's entries of the encryption manager,
// the simulated key-backup service and download outcomes. The service's
// notices, toasts and windows are in VeltHostEncryptResultCommands.cpp, the
// outline and the backup-key panel in VeltHostEncryptOutlineCommands.cpp.

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLSipCallProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VQPTSinkEventHandler.h"
#include "Osprey/Controls.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "SettingAPI/VLSettingAccountCtrlAPI.h"
#include "Starling/VLNotificationManager.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostCommand.h"
#include "VeltHostEncryptHost.h"
#include "VeltHostProcess.h"
#include "VeltSettingEntry.h"
#include "VlPTKbCryptoNS/Controls.h"
#include "hooks/IVeltHostEncryptHooks.h"

using namespace VlPTKbCryptoNS;

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
const VeltSettingEntryPoints& module() { return VeltHostProcess::module(); }

constexpr const char* kCryptoBundle = "vPTKBCrypto.bundle";
constexpr std::uint64_t kVoicemailOption = 0x100000;

// The simulated application bundle.
std::filesystem::path frameworksFolder() {
  // A static local, so the scratch folder is requested once and kb-bundle and the bundle check
  // look at the same place.
  static const auto root = VeltHostProcess::scratchFolder("app");
  return root / "Contents" / "Frameworks";
}

// Stands in for the download manager's bundle check for the encryption
// commands: the application's frameworks folder, by presence.
class FrameworksBundleCheck : public VLOndemandProtocol {
 public:
  // Gives an empty path for every type; a found folder is reported only through the completion
  // below.
  std::string bundlePathForType(VLDownloadType) override { return {}; }
  void isCodeSignValidForType(std::uint64_t type, const std::vector<std::string>& files,
                              std::function<void(const std::optional<std::string>&)> completion) override {
    // Starts as found, and one absent file clears it, so all the files must be there; an empty
    // list of files counts as found. After "kb-bundle missing", a check for the crypto bundle ends
    // with no folder. With the error code, exists reports a failed lookup as false instead of
    // throwing, so that counts as absent too.
    std::optional<std::string> folder = frameworksFolder().string();
    std::error_code ec;
    for (const auto& f : files)
      if (!std::filesystem::exists(frameworksFolder() / f, ec)) folder.reset();
    // Asked on the main thread, the answer comes later on the main queue.
    dispatch_async(dispatch_get_main_queue(), [type, folder, completion] {
      // The type, the folder and the completion were captured by value, since the asking call has
      // returned by now. The answer reflects the disk when the check was asked, not when this
      // block runs.
      out() << "  download manager: check of type " << type << (folder ? " found the bundle\n" : " found nothing\n");
      completion(folder);
    });
  }
};

// Prints what the encryption manager tells the My Account page, until the
// page exists and registers itself in its place.
class PrintingAccountPage : public VLSettingAccountCtrlAPI {
 public:
  void showEncryptSetting() override { out() << "  account page: showEncryptSetting\n"; }
  void hideEncryptEntranceButton() override { out() << "  account page: hideEncryptEntranceButton\n"; }
  void refreshEncryptionEntrance() override { out() << "  account page: refreshEncryptionEntrance\n"; }
};

// Declared ahead because ensureHostSide calls it, while its body needs PrintingPhone, which is
// defined near the end of the file.
void registerEncryptionPrinters();

// Installs the host's side on the first call and does nothing on later ones. The bundle check is
// registered unconditionally; the account page and the main router are added only where none is
// registered, so ones already in place are kept.
void ensureHostSide() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a call that comes back here while they run returns at once.
  done = true;
  auto& router = VLRouterCenter::shared();
  // The encryption commands print each bundle check, so they answer it here.
  router.registerSingletonForProtocol<VLOndemandProtocol>(std::make_shared<FrameworksBundleCheck>());
  if (!app_controls::imRouter()->singletonForProtocol<VLSettingAccountCtrlAPI>())
    app_controls::imRouter()->registerSingletonForProtocol<VLSettingAccountCtrlAPI>(
        std::make_shared<PrintingAccountPage>());
  // The main window and its toasts.
  if (!router.singletonForProtocol<IVLPTRouterCenter>()) osprey_controls::installMainRouter(true);
  // Wraps whatever calling module the router holds at this moment.
  registerEncryptionPrinters();
}

}  // namespace

namespace velt_host_encrypt {

// Gives the other command files a way in, as ensureHostSide itself is visible only within this
// one.
void ensureEncryptionHost() { ensureHostSide(); }

// Prints its reason itself, so the commands test it last, after their words: badly formed words
// return false without this message.
bool hasEncryptionEntries() {
  if (module().version >= 5) return true;
  out() << "  the module has no encryption entries\n";
  return false;
}

}  // namespace velt_host_encrypt

using velt_host_encrypt::hasEncryptionEntries;
using velt_host_encrypt::toNumber;

namespace {

void printState() {
  auto state = VeltHostProcess::hooks().area<IVeltHostEncryptHooks>().state();
  static const char* kStatus[] = {"not loaded", "check under way", "loaded"};
  // Only 0 to 2 index the names above; any other status prints as "?" instead of reading past the
  // array.
  long status = state.bundleLoadStatus;
  out() << "  bundle " << (status >= 0 && status <= 2 ? kStatus[status] : "?") << ", "
        << (state.isIniting ? "starting" : "not starting") << ", "
        << (state.isInitSuccess ? "encryption usable" : "encryption not usable")
        << (state.shouldInitAfterDownload ? ", start waits for a download" : "") << ", reason " << state.initReason
        << " flag " << state.initFlag << (state.hasSink ? ", sink" : "")
        << (state.voicemail ? ", voicemail encrypted" : "") << "\n";
  // The identifiers and the stored records are printed one per line, and an empty container prints
  // nothing.
  for (const auto& [name, id] : state.requestIds) out() << "  " << name << " " << id << "\n";
  // A stored record prints as JSON, its keys in order.
  for (const auto& [id, data] : state.store)
    out() << "  stored " << id << " "
          << nlohmann::json{{"deviceIds", data.deviceIds}, {"isInSetting", data.isInSetting}, {"seqno", data.seqno}}
                 .dump()
          << "\n";
}

VeltHostCommandList commands() {
  return {
      {"kb-bundle",
       {"kb-bundle <in-app|missing>", "puts the crypto bundle among the application's frameworks, or removes it",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "in-app" && a[0] != "missing")) return false;
          ensureHostSide();
          // Collects a file system failure instead of throwing, and the command's result is taken
          // from it. Repeating a command is no failure: creating a folder that exists and removing
          // one that is absent both leave it clear.
          std::error_code ec;
          if (a[0] == "in-app")
            std::filesystem::create_directories(frameworksFolder() / kCryptoBundle, ec);
          else
            std::filesystem::remove_all(frameworksFolder() / kCryptoBundle, ec);
          return !ec;
        }}},
      {"e2ee-start",
       {"e2ee-start <reason> <flag> [escrow]", "the host asks the encryption manager to load and start",
        [](auto& a) {
          long reason, flag;
          // The third word may only be "escrow", so from here on a size of 3 is the same as escrow
          // being asked for.
          if (a.size() < 2 || a.size() > 3 || !toNumber(a[0], reason) || !toNumber(a[1], flag) ||
              (a.size() == 3 && a[2] != "escrow") || !hasEncryptionEntries())
            return false;
          // Before the start, so that the manager's search for the bundle meets the printing check
          // registered here.
          ensureHostSide();
          module().e2eeStart(static_cast<int>(reason), static_cast<int>(flag), a.size() == 3);
          return true;
        }}},
      {"e2ee-config",
       {"e2ee-config <reason> <flag>",
        "the host asks for a start; prints the result (1 failed, 2 under way, 3 running)",
        [](auto& a) {
          long reason, flag;
          if (a.size() != 2 || !toNumber(a[0], reason) || !toNumber(a[1], flag) || !hasEncryptionEntries())
            return false;
          ensureHostSide();
          // The number is printed and the command succeeds whatever it is; a failed start shows
          // only in the output.
          int result = module().e2eeConfig(static_cast<int>(reason), static_cast<int>(flag));
          out() << "  result " << result << "\n";
          return true;
        }}},
      {"e2ee-voicemail",
       {"e2ee-voicemail <on|off>", "sets voicemail encryption and tells the encryption manager",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off") || !hasEncryptionEntries()) return false;
          ensureHostSide();
          // A reference, so the assignment below changes the application's own option word and not
          // a copy.
          auto& word = app_controls::ptAppFacts().phoneAccountOptions[1];
          // Touches one bit and keeps the others: with 0x100001, "off" leaves 0x1, and "on" then
          // gives 0x100001 again.
          word = a[0] == "on" ? (word | kVoicemailOption) : (word & ~kVoicemailOption);
          // After the word is written, so the manager can already see the new option when it is
          // told.
          module().e2eeVoicemailChanged();
          return true;
        }}},
      {"e2ee",
       {"e2ee", "prints the encryption manager's state",
        [](auto&) {
          // Does not set up the host side, so asking for the state registers nothing.
          if (!hasEncryptionEntries()) return false;
          printState();
          return true;
        }}},
      {"download-finished",
       {"download-finished <type> <result> <reason>", "broadcasts a download outcome",
        [](auto& a) {
          long type, result, reason;
          // Negative numbers are turned away because the values become unsigned 64-bit below,
          // where -1 would turn into 18446744073709551615.
          if (a.size() != 3 || !toNumber(a[0], type) || !toNumber(a[1], result) || !toNumber(a[2], reason) ||
              type < 0 || result < 0 || reason < 0)
            return false;
          VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post([&](VLOndemandStatusProtocol& t) {
            t.downloadFinishedWithType(static_cast<std::uint64_t>(type), static_cast<std::uint64_t>(result),
                                       static_cast<std::uint64_t>(reason), nullptr);
          });
          return true;
        }}},
      {"kb-service",
       {"kb-service <auto|hold|off>", "the key-backup service answers by itself, holds answers, or is missing",
        [](auto& a) {
          if (a.size() != 1) return false;
          // Returns before the answer mode is touched, so "off" changes only whether the service
          // is there.
          if (a[0] == "off") {
            kb_controls::setServiceAvailable(false);
            return true;
          }
          if (a[0] != "auto" && a[0] != "hold") return false;
          kb_controls::setServiceAvailable(true);
          kb_controls::setAnswers(a[0] == "auto" ? kb_controls::Answers::Auto : kb_controls::Answers::Hold);
          return true;
        }}},
      {"kb-calls",
       {"kb-calls", "lists the requests the key-backup service received (secrets as lengths)",
        [](auto&) {
          for (const auto& call : kb_controls::calls()) out() << "  " << kb_controls::describe(call) << "\n";
          // Held answers are listed after the calls; these are the identifiers that kb-answer
          // takes.
          for (const auto& id : kb_controls::heldCallIds()) out() << "  held " << id << "\n";
          return true;
        }}},
      {"kb-answer",
       {"kb-answer <call-id> <ok|error code>", "gives or fails a held answer",
        [](auto& a) {
          long code = 0;
          // Badly formed words return false at once, while a well-formed answer that nothing is
          // held under falls through to the message below. "kb-answer 7 error 12" fails call 7
          // with code 12; without the number it is rejected.
          if (a.size() == 2 && a[1] == "ok") {
            if (kb_controls::answer(a[0])) return true;
          } else if (a.size() == 3 && a[1] == "error" && toNumber(a[2], code)) {
            if (kb_controls::fail(a[0], static_cast<std::int32_t>(code))) return true;
          } else {
            return false;
          }
          out() << "  no answer held under " << a[0] << "\n";
          return false;
        }}},
      {"notification-click",
       {"notification-click", "the user clicks the last system notification",
        [](auto&) {
          if (VLNotificationManager::sharedInstance()->clickLastForTesting()) return true;
          out() << "  no notification to click\n";
          return false;
        }}},
  };
}

// Registration happens during static initialization and only hands over the table; the host side
// is set up later, when a command needs it.
const bool kRegistered = VeltHostRegisterCommands(1400, commands());

// The calling module as velt-host shows it: prints what the encryption side
// tells it and passes every call on to the host's own calling module, if any.
class PrintingPhone : public VLSipCallProtocol {
 public:
  // The host may be null, when no calling module was registered before; each method below tests it
  // before forwarding.
  explicit PrintingPhone(std::shared_ptr<VLSipCallProtocol> host) : host_(std::move(host)) {}
  void onAudioDeviceUpdated() override {
    if (host_) host_->onAudioDeviceUpdated();
  }
  void onAudioDeviceUpdatedForCCI() override {
    if (host_) host_->onAudioDeviceUpdatedForCCI();
  }
  void onVoicemailKBServiceFinishInit(bool success) override {
    // Printed before the call is passed on, so this line precedes anything the host's own module
    // prints in response.
    out() << "  phone module: the key-backup service " << (success ? "started" : "failed to start") << "\n";
    if (host_) host_->onVoicemailKBServiceFinishInit(success);
  }
  void onEncryptProvisionSuccess() override {
    out() << "  phone module: this device is provisioned\n";
    if (host_) host_->onEncryptProvisionSuccess();
  }
  void onEncryptDeviceApprovalFlowCompleted() override {
    out() << "  phone module: the approval flow ended\n";
    if (host_) host_->onEncryptDeviceApprovalFlowCompleted();
  }
  void showEscrowVoicemailPlaybackWindowWithItems(
      const std::vector<std::shared_ptr<VLEscrowVoicemailItem>>& items) override {
    out() << "  phone module: plays " << items.size() << " voicemail" << (items.size() == 1 ? "" : "s") << "\n";
    if (host_) host_->showEscrowVoicemailPlaybackWindowWithItems(items);
  }
  void onRequestEscrowVoicemailPlayUrlFinish(const std::string& callId, bool isSuccess, long errorCode,
                                             const std::string& playUrl) override {
    // The address itself is never printed, only that one came, and the code appears only on
    // failure. A failure with code 5 and no address for call c1 reads "play address for c1 failed,
    // code 5".
    out() << "  phone module: play address for " << callId << (isSuccess ? " arrived" : " failed, code ")
          << (isSuccess ? "" : std::to_string(errorCode)) << (playUrl.empty() ? "" : " (an address)") << "\n";
    if (host_) host_->onRequestEscrowVoicemailPlayUrlFinish(callId, isSuccess, errorCode, playUrl);
  }
  // Without a host module this and the four questions below answer false.
  bool isCloudPBXEnable() override { return host_ && host_->isCloudPBXEnable(); }
  bool isPSIPhoneEnabled() override { return host_ && host_->isPSIPhoneEnabled(); }
  bool isSIPFeatureEnabled() override { return host_ && host_->isSIPFeatureEnabled(); }
  bool isCloudPBXActive() override { return host_ && host_->isCloudPBXActive(); }
  bool isConnectSBAServer() override { return host_ && host_->isConnectSBAServer(); }
  // Without a host module the caller gets an empty JSON object, not a null value.
  nlohmann::json getSwitchInfo() override { return host_ ? host_->getSwitchInfo() : nlohmann::json::object(); }
  void updateDiagnosticCallSessionSummary() override {
    if (host_) host_->updateDiagnosticCallSessionSummary();
  }

 private:
  std::shared_ptr<VLSipCallProtocol> host_;
};

void registerEncryptionPrinters() {
  auto& router = VLRouterCenter::shared();
  auto host = router.singletonForProtocol<VLSipCallProtocol>();
  // Skips a module that is already the printing one; wrapping it again would print every notice
  // twice. A null host fails the cast as well, so the wrapper is also installed when there was no
  // module.
  if (!std::dynamic_pointer_cast<PrintingPhone>(host))
    router.registerSingletonForProtocol<VLSipCallProtocol>(std::make_shared<PrintingPhone>(host));
  // Only its address is used, as the observer's identity; being static, it stays valid for as long
  // as the notification center keeps it.
  static int observer;
  NSNotificationCenter::defaultCenter().addObserver(
      &observer, VQSignOutNotification, nullptr,
      [](const NSNotification&) { out() << "  host: " << VQSignOutNotification << " posted\n"; });
}

}  // namespace
