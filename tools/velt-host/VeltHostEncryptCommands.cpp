// velt-host commands for end-to-end encryption: the crypto bundle among the
// application's frameworks, the host's entries of the encryption manager,
// the simulated key-backup service, download outcomes and the notification.

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLSipCallProtocol.h"
#include "AppKit/NSButton.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWorkspace.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VQPTSinkEventHandler.h"
#include "Osprey/Controls.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLPlainWindow.h"
#include "VlPTKbCryptoNS/IVlKbEscrowEventSink.h"
#include "VlPTKbCryptoNS/IVlKbServiceSink.h"
#include "Dispatch/Dispatch.h"
#include "Helper/VLOndemandProtocol.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountCtrlAPI.h"
#include "Starling/VLNotificationManager.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"
#include "VlPTKbCryptoNS/Controls.h"

using namespace VlPTKbCryptoNS;

namespace {

std::ostream& out() { return VeltHostProcess::out(); }
const VeltSettingEntryPoints& module() { return VeltHostProcess::module(); }

constexpr const char* kCryptoBundle = "vPTKBCrypto.bundle";
constexpr std::uint64_t kVoicemailOption = 0x100000;

// The simulated application bundle, removed when velt-host ends.
struct SimulatedApplication {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("velt-host-app-" + std::to_string(::getpid()));
  ~SimulatedApplication() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

std::filesystem::path frameworksFolder() {
  static SimulatedApplication app;
  return app.root / "Contents" / "Frameworks";
}

// Stands in for the download manager's bundle check for the encryption
// commands: the application's frameworks folder, by presence.
class FrameworksBundleCheck : public VLOndemandProtocol {
 public:
  std::string bundlePathForType(VLDownloadType) override { return {}; }
  void isCodeSignValidForType(std::uint64_t type, const std::vector<std::string>& files,
                              std::function<void(const std::optional<std::string>&)> completion) override {
    std::optional<std::string> folder = frameworksFolder().string();
    std::error_code ec;
    for (const auto& f : files)
      if (!std::filesystem::exists(frameworksFolder() / f, ec)) folder.reset();
    // Asked on the main thread, the answer comes later on the main queue.
    dispatch_async(dispatch_get_main_queue(), [type, folder, completion] {
      out() << "  download manager: check of type " << type << (folder ? " found the bundle\n" : " found nothing\n");
      completion(folder);
    });
  }
};

// Prints what the encryption manager tells the My Account page, until the
// page exists.
class PrintingAccountPage : public VLSettingAccountCtrlAPI {
 public:
  void showEncryptSetting() override { out() << "  account page: showEncryptSetting\n"; }
  void hideEncryptEntranceButton() override { out() << "  account page: hideEncryptEntranceButton\n"; }
  void refreshEncryptionEntrance() override { out() << "  account page: refreshEncryptionEntrance\n"; }
};

void registerEncryptionPrinters();

void ensureHostSide() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& router = VLRouterCenter::shared();
  // The encryption commands print each bundle check, so they answer it here.
  router.registerSingletonForProtocol<VLOndemandProtocol>(std::make_shared<FrameworksBundleCheck>());
  app_controls::imRouter()->registerSingletonForProtocol<VLSettingAccountCtrlAPI>(
      std::make_shared<PrintingAccountPage>());
  // The main window and its toasts.
  if (!router.singletonForProtocol<IVLPTRouterCenter>()) osprey_controls::installMainRouter(true);
  registerEncryptionPrinters();
}

bool hasEncryptionEntries() {
  if (module().version >= 5) return true;
  out() << "  the module has no encryption entries\n";
  return false;
}

bool toNumber(const std::string& text, long& value) { return VeltHostScript::toInt(text, value); }

void printState() {
  auto state = nlohmann::json::parse(module().describe("e2ee"));
  if (state.is_null()) return;
  static const char* kStatus[] = {"not loaded", "check under way", "loaded"};
  long status = state["bundleLoadStatus"].get<long>();
  out() << "  bundle " << (status >= 0 && status <= 2 ? kStatus[status] : "?") << ", "
        << (state["isIniting"].get<bool>() ? "starting" : "not starting") << ", "
        << (state["isInitSuccess"].get<bool>() ? "encryption usable" : "encryption not usable")
        << (state["shouldInitAfterDownload"].get<bool>() ? ", start waits for a download" : "") << ", reason "
        << state["initReason"] << " flag " << state["initFlag"] << (state["hasSink"].get<bool>() ? ", sink" : "")
        << (state["voicemail"].get<bool>() ? ", voicemail encrypted" : "") << "\n";
  for (auto& [name, id] : state["requestIds"].items()) out() << "  " << name << " " << id.get<std::string>() << "\n";
  for (auto& [id, data] : state["store"].items()) out() << "  stored " << id << " " << data.dump() << "\n";
}

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::encryptCommands() {
  return {
      {"kb-bundle", {"kb-bundle <in-app|missing>", "puts the crypto bundle among the application's frameworks, or removes it",
                     [](auto& a) {
                       if (a.size() != 1 || (a[0] != "in-app" && a[0] != "missing")) return false;
                       ensureHostSide();
                       std::error_code ec;
                       if (a[0] == "in-app")
                         std::filesystem::create_directories(frameworksFolder() / kCryptoBundle, ec);
                       else
                         std::filesystem::remove_all(frameworksFolder() / kCryptoBundle, ec);
                       return !ec;
                     }}},
      {"e2ee-start", {"e2ee-start <reason> <flag> [escrow]", "the host asks the encryption manager to load and start",
                      [](auto& a) {
                        long reason, flag;
                        if (a.size() < 2 || a.size() > 3 || !toNumber(a[0], reason) || !toNumber(a[1], flag) ||
                            (a.size() == 3 && a[2] != "escrow") || !hasEncryptionEntries())
                          return false;
                        ensureHostSide();
                        module().e2eeStart(static_cast<int>(reason), static_cast<int>(flag), a.size() == 3);
                        return true;
                      }}},
      {"e2ee-config", {"e2ee-config <reason> <flag>", "the host asks for a start; prints the result (1 failed, 2 under way, 3 running)",
                       [](auto& a) {
                         long reason, flag;
                         if (a.size() != 2 || !toNumber(a[0], reason) || !toNumber(a[1], flag) || !hasEncryptionEntries())
                           return false;
                         ensureHostSide();
                         int result = module().e2eeConfig(static_cast<int>(reason), static_cast<int>(flag));
                         out() << "  result " << result << "\n";
                         return true;
                       }}},
      {"e2ee-voicemail", {"e2ee-voicemail <on|off>", "sets voicemail encryption and tells the encryption manager",
                          [](auto& a) {
                            if (a.size() != 1 || (a[0] != "on" && a[0] != "off") || !hasEncryptionEntries()) return false;
                            ensureHostSide();
                            auto& word = app_controls::ptAppFacts().phoneAccountOptions[1];
                            word = a[0] == "on" ? (word | kVoicemailOption) : (word & ~kVoicemailOption);
                            module().e2eeVoicemailChanged();
                            return true;
                          }}},
      {"e2ee", {"e2ee", "prints the encryption manager's state", [](auto&) {
                  if (!hasEncryptionEntries()) return false;
                  printState();
                  return true;
                }}},
      {"download-finished", {"download-finished <type> <result> <reason>", "broadcasts a download outcome",
                             [](auto& a) {
                               long type, result, reason;
                               if (a.size() != 3 || !toNumber(a[0], type) || !toNumber(a[1], result) ||
                                   !toNumber(a[2], reason) || type < 0 || result < 0 || reason < 0)
                                 return false;
                               VLRouterCenter::shared().posterForProtocol<VLOndemandStatusProtocol>().post(
                                   [&](VLOndemandStatusProtocol& t) {
                                     t.downloadFinishedWithType(static_cast<std::uint64_t>(type),
                                                                static_cast<std::uint64_t>(result),
                                                                static_cast<std::uint64_t>(reason), nullptr);
                                   });
                               return true;
                             }}},
      {"kb-service", {"kb-service <auto|hold|off>", "the key-backup service answers by itself, holds answers, or is missing",
                      [](auto& a) {
                        if (a.size() != 1) return false;
                        if (a[0] == "off") {
                          kb_controls::setServiceAvailable(false);
                          return true;
                        }
                        if (a[0] != "auto" && a[0] != "hold") return false;
                        kb_controls::setServiceAvailable(true);
                        kb_controls::setAnswers(a[0] == "auto" ? kb_controls::Answers::Auto
                                                               : kb_controls::Answers::Hold);
                        return true;
                      }}},
      {"kb-calls", {"kb-calls", "lists the requests the key-backup service received (secrets as lengths)", [](auto&) {
                      for (const auto& call : kb_controls::calls()) out() << "  " << kb_controls::describe(call) << "\n";
                      for (const auto& id : kb_controls::heldCallIds()) out() << "  held " << id << "\n";
                      return true;
                    }}},
      {"kb-answer", {"kb-answer <call-id> <ok|error code>", "gives or fails a held answer", [](auto& a) {
                       long code = 0;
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
      {"notification-click", {"notification-click", "the user clicks the last system notification", [](auto&) {
                                if (VLNotificationManager::sharedInstance()->clickLastForTesting()) return true;
                                out() << "  no notification to click\n";
                                return false;
                              }}},
  };
}

namespace {

// The calling module as velt-host shows it: prints what the encryption side
// tells it and passes every call on to the host's own calling module, if any.
class PrintingPhone : public VLSipCallProtocol {
 public:
  explicit PrintingPhone(std::shared_ptr<VLSipCallProtocol> host) : host_(std::move(host)) {}
  void onAudioDeviceUpdated() override {
    if (host_) host_->onAudioDeviceUpdated();
  }
  void onAudioDeviceUpdatedForCCI() override {
    if (host_) host_->onAudioDeviceUpdatedForCCI();
  }
  void onVoicemailKBServiceFinishInit(bool success) override {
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
  void showEscrowVoicemailPlaybackWindowWithItems(const std::vector<std::shared_ptr<VLEscrowVoicemailItem>>& items) override {
    out() << "  phone module: plays " << items.size() << " voicemail" << (items.size() == 1 ? "" : "s") << "\n";
    if (host_) host_->showEscrowVoicemailPlaybackWindowWithItems(items);
  }
  void onRequestEscrowVoicemailPlayUrlFinish(const std::string& callId, bool isSuccess, long errorCode,
                                             const std::string& playUrl) override {
    out() << "  phone module: play address for " << callId << (isSuccess ? " arrived" : " failed, code ")
          << (isSuccess ? "" : std::to_string(errorCode)) << (playUrl.empty() ? "" : " (an address)") << "\n";
    if (host_) host_->onRequestEscrowVoicemailPlayUrlFinish(callId, isSuccess, errorCode, playUrl);
  }
  bool isCloudPBXEnable() override { return host_ && host_->isCloudPBXEnable(); }
  bool isPSIPhoneEnabled() override { return host_ && host_->isPSIPhoneEnabled(); }
  bool isSIPFeatureEnabled() override { return host_ && host_->isSIPFeatureEnabled(); }
  bool isCloudPBXActive() override { return host_ && host_->isCloudPBXActive(); }
  bool isConnectSBAServer() override { return host_ && host_->isConnectSBAServer(); }
  nlohmann::json getSwitchInfo() override { return host_ ? host_->getSwitchInfo() : nlohmann::json::object(); }
  void updateDiagnosticCallSessionSummary() override {
    if (host_) host_->updateDiagnosticCallSessionSummary();
  }

 private:
  std::shared_ptr<VLSipCallProtocol> host_;
};

void ensureEncryptionHost() { ensureHostSide(); }

void registerEncryptionPrinters() {
  auto& router = VLRouterCenter::shared();
  auto host = router.singletonForProtocol<VLSipCallProtocol>();
  if (!std::dynamic_pointer_cast<PrintingPhone>(host))
    router.registerSingletonForProtocol<VLSipCallProtocol>(std::make_shared<PrintingPhone>(host));
  static int observer;
  NSNotificationCenter::defaultCenter().addObserver(&observer, VQSignOutNotification, nullptr, [](const NSNotification&) {
    out() << "  host: " << VQSignOutNotification << " posted\n";
  });
}

std::vector<std::pair<std::string, std::shared_ptr<VLToast>>> shownToasts() {
  std::vector<std::pair<std::string, std::shared_ptr<VLToast>>> out;
  for (auto& c : PVLToastCoordinator::liveCoordinatorsForTesting()) {
    auto window = c->window();
    std::string name = window && !window->title().empty() ? window->title() : "an encryption window";
    for (auto& t : c->toasts()) out.emplace_back(name, t);
  }
  return out;
}

bool pressToast(const std::vector<std::string>& a, bool close) {
  long n;
  if (a.size() != 1 || !toNumber(a[0], n)) return false;
  auto toasts = shownToasts();
  if (n < 1 || n > static_cast<long>(toasts.size())) {
    out() << "  no toast " << a[0] << "\n";
    return false;
  }
  auto before = NSWorkspace::sharedWorkspace().openedURLsForTesting().size();
  auto& toast = toasts[n - 1].second;
  if (close) {
    for (auto& c : PVLToastCoordinator::liveCoordinatorsForTesting()) c->closeToastForTesting(toast);
  } else {
    if (!toast->hasAction()) {
      out() << "  toast " << n << " has no action\n";
      return false;
    }
    toast->performAction();
  }
  auto opened = NSWorkspace::sharedWorkspace().openedURLsForTesting();
  for (auto i = before; i < opened.size(); ++i) out() << "  workspace: opened folder " << opened[i] << "\n";
  return true;
}

void collectButtons(const std::shared_ptr<NSView>& view, std::vector<std::shared_ptr<NSButton>>& buttons,
                    std::vector<std::string>& texts) {
  if (!view) return;
  if (auto b = std::dynamic_pointer_cast<NSButton>(view)) buttons.push_back(b);
  if (auto t = std::dynamic_pointer_cast<NSTextField>(view)) texts.push_back(t->stringValue());
  for (auto& sub : view->subviews()) collectButtons(sub, buttons, texts);
}

// The confirmation in the shown encryption window's slot.
bool printWindowAlert() {
  auto state = nlohmann::json::parse(module().e2eeOutline(R"({"op":"window"})"));
  if (!state.contains("alert")) {
    out() << "  no alert\n";
    return true;
  }
  out() << "  " << state["alert"].get<std::string>() << "\n  [Cancel]\n  [Confirm]\n";
  return true;
}

bool clickWindowAlert(const std::string& title) {
  nlohmann::json request = {{"op", "alertClick"}, {"button", title == "Confirm" ? "confirm" : title == "Cancel" ? "cancel" : title}};
  auto answer = nlohmann::json::parse(module().e2eeOutline(request.dump().c_str()));
  if (!answer.contains("error")) return true;
  out() << "  " << answer["error"].get<std::string>() << "\n";
  return false;
}

VlKbErrorDesc errorOf(std::int32_t code) {
  VlKbErrorDesc e;
  e.errorCode = code;
  return e;
}

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::encryptResultCommands() {
  return {
      {"kb-notify", {"kb-notify <need-key|changed|dismiss SEQNO|show-devices|approved key|approved device|logout USER>",
                     "the key-backup service sends a notice", [](auto& a) {
                       ensureEncryptionHost();
                       long seqno = 0;
                       if (a.size() == 1 && a[0] == "need-key") {
                         kb_controls::fire([](IVlKbServiceSink& s) { s.NotifyNeedBackupKey(); });
                       } else if (a.size() == 1 && a[0] == "changed") {
                         kb_controls::fire([](IVlKbServiceSink& s) { s.OnIdentityOrDeviceChanged({}); });
                       } else if (a.size() == 2 && a[0] == "dismiss" && toNumber(a[1], seqno) && seqno >= 0) {
                         kb_controls::fire([seqno](IVlKbServiceSink& s) {
                           s.NotifyDismissIdentityOrDeviceChanged(static_cast<std::uint64_t>(seqno));
                         });
                       } else if (a.size() == 1 && a[0] == "show-devices") {
                         kb_controls::fire([](IVlKbServiceSink& s) { s.NotifyShowDeviceAndActivity(); });
                       } else if (a.size() == 2 && a[0] == "approved" && (a[1] == "key" || a[1] == "device")) {
                         bool key = a[1] == "key";
                         kb_controls::fire([key](IVlKbServiceSink& s) { s.NotifyDeviceApproved({key, {}}); });
                         kb_controls::fireEscrow([key](IVlKbEscrowEventSink& s) { s.NotifyDeviceApproved({key, {}}); });
                       } else if (a.size() == 2 && a[0] == "logout") {
                         VlKbString user(a[1]);
                         kb_controls::fire([user](IVlKbServiceSink& s) { s.OnLogoutAndDeprovision(user); });
                         kb_controls::fireEscrow([user](IVlKbEscrowEventSink& s) { s.OnLogoutAndDeprovision(user); });
                       } else {
                         return false;
                       }
                       return true;
                     }}},
      {"escrow-enable", {"escrow-enable", "the escrow service may be used: the escrow sink is installed", [](auto&) {
                           if (!hasEncryptionEntries()) return false;
                           ensureEncryptionHost();
                           module().e2eeEscrowEnabled();
                           out() << "  escrow sinks " << kb_controls::escrowSinkCount() << "\n";
                           return true;
                         }}},
      {"escrow-prompt", {"escrow-prompt <command> [error CODE]", "the escrow service shows a consent prompt",
                         [](auto& a) {
                           long command, code = 0;
                           if (a.empty() || !toNumber(a[0], command) || command < 0) return false;
                           if (a.size() == 3 && (a[1] != "error" || !toNumber(a[2], code))) return false;
                           if (a.size() != 1 && a.size() != 3) return false;
                           ensureEncryptionHost();
                           static int prompts = 0;
                           VlKbErrorOrResult<VlWebPromptText> result;
                           result.result = kb_controls::promptFromAccount(static_cast<std::uint64_t>(command));
                           result.isResult = 1;
                           result.error = errorOf(static_cast<std::int32_t>(code));
                           VlKbString callId("EscrowPrompt_" + std::to_string(++prompts));
                           kb_controls::fireEscrow([result, callId](IVlKbEscrowEventSink& s) {
                             s.DisplayConsentPrompt(callId, result);
                           });
                           return true;
                         }}},
      {"escrow-loading", {"escrow-loading", "the escrow service asks for the loading window", [](auto&) {
                            ensureEncryptionHost();
                            kb_controls::fireEscrow([](IVlKbEscrowEventSink& s) { s.NotifyShowEscrowLoadingWindow(); });
                            return true;
                          }}},
      {"escrow-voicemail", {"escrow-voicemail <play|url|start|finished FOLDER|failed CODE>",
                            "the escrow service answers about an escrowed voicemail", [](auto& a) {
                              ensureEncryptionHost();
                              VlKbString callId("EscrowVoicemail_1");
                              long code = 0;
                              if (a.size() == 1 && a[0] == "play") {
                                VlKbErrorOrResult<VlEscrowVoicemailItemData> r;
                                r.isResult = 1;
                                r.result.items.resize(1);
                                r.result.items[0].voicemailID = "vm-1";
                                kb_controls::fireEscrow([r, callId](IVlKbEscrowEventSink& s) { s.OnEscrowPlayVoicemail(callId, r); });
                              } else if (a.size() == 1 && a[0] == "url") {
                                VlKbErrorOrResult<VlKbString> r;
                                r.isResult = 1;
                                r.result = "https://voicemail.invalid/play/1";
                                kb_controls::fireEscrow([r, callId](IVlKbEscrowEventSink& s) {
                                  s.OnRequestVoicemailPlayUrlFinish(callId, r);
                                });
                              } else if (a.size() == 1 && a[0] == "start") {
                                VlKbErrorOrResult<VlKbEmptyResult> r;
                                r.isResult = 1;
                                kb_controls::fireEscrow([r, callId](IVlKbEscrowEventSink& s) {
                                  s.OnEscrowDownloadVoicemailStart(callId, r);
                                });
                              } else if (a.size() == 2 && a[0] == "finished") {
                                VlKbErrorOrResult<VlKbString> r;
                                r.isResult = 1;
                                r.result = a[1];
                                kb_controls::fireEscrow([r, callId](IVlKbEscrowEventSink& s) {
                                  s.OnEscrowDownloadVoicemailFinished(callId, r);
                                });
                              } else if (a.size() == 2 && a[0] == "failed" && toNumber(a[1], code)) {
                                VlKbErrorOrResult<VlKbString> r;
                                r.error = errorOf(static_cast<std::int32_t>(code));
                                kb_controls::fireEscrow([r, callId](IVlKbEscrowEventSink& s) {
                                  s.OnEscrowDownloadVoicemailFinished(callId, r);
                                });
                              } else {
                                return false;
                              }
                              return true;
                            }}},
      {"toasts", {"toasts", "lists the toasts shown on the main and the settings windows", [](auto&) {
                    int n = 0;
                    for (auto& [window, toast] : shownToasts())
                      out() << "  " << ++n << ". on " << window << ": " << toast->information()
                            << (toast->type() == VLToastTypeError ? " (error)" : "")
                            << (toast->hasAction() ? " [" + toast->actionName() + "]" : "") << "\n";
                    if (!n) out() << "  no toasts\n";
                    return true;
                  }}},
      {"toast-action", {"toast-action <n>", "presses toast n's action button", [](auto& a) { return pressToast(a, false); }}},
      {"toast-close", {"toast-close <n>", "presses toast n's close button", [](auto& a) { return pressToast(a, true); }}},
      {"alert", {"alert", "prints the alert on screen: the Audio page's, else the main application window's", [](auto&) {
                   if (VeltHostScript::printAudioAlert()) return true;
                   auto view = app_controls::responsibleWindow()->alertView();
                   if (!view) return printWindowAlert();

                   std::vector<std::shared_ptr<NSButton>> buttons;
                   std::vector<std::string> texts;
                   collectButtons(view, buttons, texts);
                   for (auto& t : texts) out() << "  " << t << "\n";
                   for (auto& b : buttons) out() << "  [" << b->title() << "]\n";
                   return true;
                 }}},
      {"alert-click", {"alert-click <title>", "presses the alert's button of that title", [](auto& a) {
                         if (a.size() != 1) return false;
                         if (VeltHostScript::answerAudioAlert(a[0])) return true;
                         if (!app_controls::responsibleWindow()->alertView()) return clickWindowAlert(a[0]);
                         std::vector<std::shared_ptr<NSButton>> buttons;
                         std::vector<std::string> texts;
                         collectButtons(app_controls::responsibleWindow()->alertView(), buttons, texts);
                         for (auto& b : buttons)
                           if (b->title() == a[0]) {
                             b->performClick();
                             return true;
                           }
                         out() << "  no button " << a[0] << "\n";
                         return false;
                       }}},
      {"e2ee-windows", {"e2ee-windows", "prints which encryption windows are shown, where, with which content", [](auto&) {
                          if (!hasEncryptionEntries()) return false;
                          auto windows = nlohmann::json::parse(module().describe("e2ee-windows"));
                          for (const char* name : {"detail", "setting", "escrow"}) {
                            const nlohmann::json& w = windows[name];
                            if (w.is_null()) continue;
                            out() << "  " << name << " window: ";
                            if (!w["shown"].get<bool>()) {
                              out() << "not shown\n";
                              continue;
                            }
                            out() << "type " << w["type"] << " on the " << w["host"].get<std::string>();
                            if (w.contains("command")) out() << ", prompt command " << w["command"];
                            out() << "\n";
                          }
                          return true;
                        }}},
  };
}

namespace {

// Prints the list: groups with their open state, rows with their texts and
// check boxes, then the unticked devices and the height.
bool printOutline(const nlohmann::json& state) {
  if (state.contains("error")) {
    out() << "  " << state["error"].get<std::string>() << "\n";
    return false;
  }
  for (const auto& row : state["rows"]) {
    out() << "  " << row["row"].get<long>() + 1 << (row["highlighted"].get<bool>() ? " >" : "  ");
    if (row.contains("group")) {
      out() << " [" << (row["open"].get<bool>() ? "open" : "closed") << "] " << row["group"].get<std::string>() << "\n";
      continue;
    }
    out() << "   " << row.value("title", std::string()) << " — " << row.value("description", std::string());
    if (row.contains("checkBox") && row["checkBox"]["shown"].get<bool>())
      out() << " (" << (row["checkBox"]["ticked"].get<bool>() ? "ticked" : "unticked")
            << (row["checkBox"]["enabled"].get<bool>() ? "" : ", disabled") << ")";
    if (row.contains("iconOffset")) {
      out() << " icon at " << row["iconOffset"].get<double>();
      if (row["struck"].get<bool>()) out() << ", struck through";
      if (row["moreInfoImage"] == "NewUI_warning_dark") out() << ", warning";
      if (row["border"].get<bool>()) out() << ", focus border";
    }
    out() << "\n";
  }
  out() << "  unticked: ";
  if (state["unticked"].is_null()) {
    out() << "nil";
  } else {
    bool first = true;
    for (const auto& id : state["unticked"]) out() << (first ? "" : ", ") << id.get<std::string>(), first = false;
    if (first) out() << "none";
  }
  out() << "; height " << state["height"].get<double>() << "\n";
  return true;
}

nlohmann::json outlineRequest(const nlohmann::json& request) {
  return nlohmann::json::parse(module().e2eeOutline(request.dump().c_str()));
}

bool rowCommand(const char* op, const std::vector<std::string>& a) {
  long row;
  if (a.size() != 1 || !toNumber(a[0], row)) return false;
  return printOutline(outlineRequest({{"op", op}, {"row", row - 1}}));
}

}  // namespace

namespace {

nlohmann::json keyPanelRequest(const nlohmann::json& request) {
  return nlohmann::json::parse(module().e2eeKeyPanel(request.dump().c_str()));
}

std::string buttonText(const nlohmann::json& b) {
  if (!b["shown"].get<bool>()) return "hidden";
  auto title = b["title"].get<std::string>();
  return (title.empty() ? std::string("shown") : "[" + title + "]") + (b["enabled"].get<bool>() ? "" : " disabled");
}

// The panel's mode, texts and buttons, and per group only its length.
bool printKeyPanel(const nlohmann::json& state) {
  if (state.contains("error")) {
    out() << "  " << state["error"].get<std::string>() << "\n";
    return false;
  }
  if (!state["open"].get<bool>()) {
    out() << "  no key panel\n";
    return true;
  }
  out() << "  mode " << state["mode"].get<std::string>() << ": " << state["title"].get<std::string>() << " — "
        << state["text"].get<std::string>() << "\n";
  out() << "  cancel " << buttonText(state["cancel"]) << ", confirm " << buttonText(state["confirm"])
        << (state["confirmLoading"].get<bool>() ? " loading" : "") << ", copy "
        << buttonText(state["copy"]) << (state["making"].get<bool>() ? ", making the key" : "") << "\n";
  out() << "  groups";
  for (const auto& n : state["groups"]) out() << " " << n.get<long>();
  out() << " (lengths); focus " << (state["focus"].get<long>() ? std::to_string(state["focus"].get<long>()) : "none")
        << "; " << (state["complete"].get<bool>() ? "complete" : "incomplete") << "; pasteboard "
        << (state["pasteboard"].is_null() ? "empty" : std::to_string(state["pasteboard"].get<long>()) + " characters")
        << "\n";
  return true;
}

bool keyTextCommand(const char* op, const std::vector<std::string>& a) {
  long group;
  if (a.size() < 2 || !toNumber(a[0], group)) return false;
  std::string text = a[1];
  for (std::size_t i = 2; i < a.size(); ++i) text += " " + a[i];
  return printKeyPanel(keyPanelRequest({{"op", op}, {"group", group}, {"text", text}}));
}

bool keyOp(const char* op) { return printKeyPanel(keyPanelRequest({{"op", op}})); }

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::encryptOutlineCommands() {
  return {
      {"key-panel", {"key-panel <input|show>", "opens the backup-key panel over the main application's window", [](auto& a) {
                       if (a.size() != 1 || (a[0] != "input" && a[0] != "show")) return false;
                       return printKeyPanel(keyPanelRequest({{"op", "open"}, {"mode", a[0]}}));
                     }}},
      {"key-generated", {"key-generated", "gives the panel a fresh key from the key-backup service", [](auto&) {
                           return printKeyPanel(keyPanelRequest({{"op", "generated"}, {"key", kb_controls::generatedKey()}}));
                         }}},
      {"key-type", {"key-type <group> <text>", "types the text into a group of the key, one character at a time",
                    [](auto& a) { return keyTextCommand("type", a); }}},
      {"key-paste", {"key-paste <group> <text>", "pastes the text into a group of the key",
                     [](auto& a) { return keyTextCommand("paste", a); }}},
      {"key-copy", {"key-copy", "clicks the panel's copy button", [](auto&) { return keyOp("copy"); }}},
      {"key-confirm", {"key-confirm", "clicks the panel's confirm button", [](auto&) { return keyOp("confirm"); }}},
      {"key-cancel", {"key-cancel", "clicks the panel's Cancel button", [](auto&) { return keyOp("cancel"); }}},
      {"key-state", {"key-state", "prints the backup-key panel (the key only as lengths)", [](auto&) { return keyOp("state"); }}},
      {"kb-account", {"kb-account <file>", "the key-backup service answers from an account file of its kit (reviews.json)",
                      [](auto& a) {
                        if (a.size() != 1 || a[0].find('/') != std::string::npos) return false;
                        std::string error;
                        if (kb_controls::loadAccountFromFile(kb_controls::accountFixture(a[0]), &error)) return true;
                        out() << "  " << error << "\n";
                        return false;
                      }}},
      {"e2ee-outline", {"e2ee-outline <window-type>", "shows the encryption list for the service's identity and prints it",
                        [](auto& a) {
                          long type;
                          if (a.size() != 1 || !toNumber(a[0], type)) return false;
                          ensureHostSide();
                          auto state = outlineRequest({{"op", "show"}, {"type", type}});
                          if (state.value("waiting", false)) {
                            NSRunLoop::mainRunLoop().runUntilIdle();
                            state = outlineRequest({{"op", "show"}, {"type", type}});
                          }
                          return printOutline(state);
                        }}},
      {"e2ee-outline-click", {"e2ee-outline-click <row>", "clicks row n of the list (from 1)",
                              [](auto& a) { return rowCommand("click", a); }}},
      {"e2ee-outline-tick", {"e2ee-outline-tick <row>", "ticks or unticks the device of row n",
                             [](auto& a) { return rowCommand("tick", a); }}},
      {"e2ee-outline-key", {"e2ee-outline-key <up|down|space|tab>", "presses a key in the list", [](auto& a) {
                              if (a.size() != 1) return false;
                              return printOutline(outlineRequest({{"op", "key"}, {"key", a[0]}}));
                            }}},
  };
}
