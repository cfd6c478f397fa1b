// velt-host commands for component downloads: where the simulated web
// service points its update replies, a component's whole download, and the
// installed state of every component.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "App/HostEventProtocols.h"
#include "App/SimulatedHost.h"
#include "Download/Components/VLInterFontDownloadObject.h"
#include "Download/VLOndemandProductInfoWrapper.h"
#include "Foundation/NSLocale.h"
#include "Plover/AppContext.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelperEvent.h"
#include "App/WebServiceControls.h"
#include "Download/VLDownloadObject.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLDownloadViewMgrProtocol.h"
#include "Helper/VLOndemandProtocol.h"
#include "AppKit/NSTextField.h"
#include "Kestrel/VLAlertPanel.h"
#include "Merlin/VQBundleHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"

namespace fs = std::filesystem;

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

constexpr auto kDownloadWait = std::chrono::minutes(10);
constexpr int kProgressStepPercent = 10;

// The component types and their keys in the simulated application's modules
// list; each component's one file is "<key>.bundle".
const std::map<VLDownloadType, const char*> kModuleKeys = {
    {1, "CodeSnippet"}, {2, "Sipcall"},  {3, "VComponents"}, {4, "Pinhole"},   {5, "SkyLark"},
    {6, "NebulonX"},    {7, "MailService"}, {8, "Calendar"}, {16, "VeltClips"}, {18, "VeltMeeting"},
};
const VLDownloadType kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 18};

const char* stageName(VLDownloadStage stage) {
  static const char* names[] = {"none",      "initial", "requesting", "downloading", "unpacking",
                                "copying",   "failed",  "finished",   "cancelled"};
  return stage >= 0 && stage <= VLDownloadStageCancelled ? names[stage] : "?";
}

// The simulated application bundle with the modules list.
struct DownloadApplication {
  fs::path root = VeltHostProcess::scratchFolder("components");
  DownloadApplication() {
    nlohmann::json modules = nlohmann::json::object();
    for (const auto& [type, key] : kModuleKeys) modules[key] = {{"files", {std::string(key) + ".bundle"}}};
    fs::create_directories(root / "Contents/Resources");
    std::ofstream(root / "Contents/Resources/VeltModules.plist")
        << NSPropertyListSerialization::dataWithPropertyList({{"OnDemandModules", modules}});
    std::ofstream(root / "Contents/Info.plist")
        << NSPropertyListSerialization::dataWithPropertyList({{"CFBundleVersion", "1.0.0"}});
  }
};

// Notes every finish this process hears, as its status listeners do, and
// prints it in a process of two.
class FinishPrinter : public VLOndemandStatusProtocol {
 public:
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>& error) override {
    heard.push_back(type);
    // Alone, each command prints the finish it waited for.
    if (VeltHostProcess::kind() == VeltHostProcess::Kind::Alone) return;
    out() << "  heard download finished: type " << type << " result " << result << " reason " << reason;
    if (error) out() << " (" << error->domain() << " " << error->code() << ")";
    out() << std::endl;
  }
  std::vector<std::uint64_t> heard;
};

std::shared_ptr<FinishPrinter> finishPrinter() {
  static auto printer = std::make_shared<FinishPrinter>();
  return printer;
}

std::shared_ptr<VLOndemandProtocol> manager() {
  static std::shared_ptr<VLOndemandProtocol> found = [] {
    VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(finishPrinter());
    static DownloadApplication app;
    VQBundleHelper::setApplicationBundlePath(app.root);
    auto mgr = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
    std::weak_ptr<VLOndemandProtocol> weak = mgr;
    app_controls::setUpdateReplyReceiver([weak](const app_controls::UpdateReply& r) {
      if (auto m = weak.lock())
        m->checkUpdateReturnForResourceType(r.resourceType, r.latestVersion, r.downloadURL, r.releaseNote, r.requestId,
                                            r.result);
    });
    app_controls::setFileResultReceiver([](const std::string& id, const std::string& path, std::uint32_t result) {
      VLRouterCenter::shared().posterForProtocol<VLPTSinkProtocol>().post([&](VLPTSinkProtocol& sink) {
        sink.onDownloadingFileByUrl(Bsk::CStringT<char>(id), Bsk::CStringT<char>(path), result);
      });
    });
    return mgr;
  }();
  return found;
}

bool parseType(const std::string& text, VLDownloadType& type) {
  long value = 0;
  if (!VeltHostScript::toInt(text, value) || value < 0) return false;
  type = static_cast<VLDownloadType>(value);
  return true;
}

bool runDownload(VLDownloadType type) {
  auto mgr = manager();
  if (!mgr) {
    out() << "  no download manager\n";
    return false;
  }
  VLDownloadStage lastStage = -1;
  int lastStep = -1;
  std::optional<std::pair<VLDownloadResult, VLDownloadResultReason>> outcome;
  std::string error;
  auto token = mgr->downloadForTypeProgressCompletionWithReason(
      type,
      [&](VLDownloadStage stage, double process) {
        if (stage != lastStage) {
          out() << "  stage " << stage << " " << stageName(stage) << "\n";
          lastStage = stage;
          lastStep = -1;
        }
        int step = static_cast<int>(process * 100) / kProgressStepPercent;
        if (stage == VLDownloadStageDownloading && step > lastStep) {
          out() << "  progress " << step * kProgressStepPercent << "%\n";
          lastStep = step;
        }
      },
      [&](VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr e) {
        outcome = {result, reason};
        if (e) error = e->localizedDescription();
      });
  if (token.empty()) {
    out() << "  type " << type << " has no component\n";
    return false;
  }
  if (!NSRunLoop::mainRunLoop().runUntil([&] { return outcome.has_value(); }, kDownloadWait)) {
    out() << "  still running\n";
    return false;
  }
  out() << "  finished: result " << outcome->first << " reason " << outcome->second;
  if (!error.empty()) out() << " (" << error << ")";
  out() << "\n";
  if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting) return true;  // the main process installed it
  auto folder = mgr->bundlePathForType(type);
  out() << "  files in " << (folder.empty() ? std::string("(not installed)") : folder) << "\n";
  return true;
}

// The module's manager, except that a component velt-host marks missing is
// not installed; pages and prompt panels ask it through the router. A
// missing component given an outcome downloads to that end at once (a
// success installs it).
class ComponentPresence : public VLOndemandProtocol {
 public:
  explicit ComponentPresence(std::shared_ptr<VLOndemandProtocol> real) : real_(std::move(real)) {}
  std::set<VLDownloadType> missing;
  std::map<VLDownloadType, VLDownloadResult> outcomes;
  bool isInstalledForType(VLDownloadType type) override { return !missing.count(type) && real_->isInstalledForType(type); }
  std::string downloadForType(VLDownloadType type, VLDownloadProgressBlock progress,
                              VLDownloadCompletionBlock completion) override {
    return real_->downloadForType(type, std::move(progress), std::move(completion));
  }
  std::string downloadForTypeProgressCompletionWithReason(VLDownloadType type, VLDownloadProgressBlock progress,
                                                          VLDownloadCompletionWithReasonBlock completion) override {
    auto outcome = outcomes.find(type);
    if (!missing.count(type) || outcome == outcomes.end())
      return real_->downloadForTypeProgressCompletionWithReason(type, std::move(progress), std::move(completion));
    auto result = outcome->second;
    outcomes.erase(outcome);
    if (result == VLDownloadResultSucceeded) missing.erase(type);
    if (completion) completion(result, VLDownloadResultReasonNone, nullptr);
    return {};
  }
  void cancelDownloadForType(VLDownloadType type) override { real_->cancelDownloadForType(type); }
  void cancelDownloadForType(VLDownloadType type, const std::string& token,
                             std::function<void(bool)> completion) override {
    real_->cancelDownloadForType(type, token, std::move(completion));
  }
  std::string bundlePathForType(VLDownloadType type) override { return real_->bundlePathForType(type); }

 private:
  std::shared_ptr<VLOndemandProtocol> real_;
};

std::shared_ptr<ComponentPresence> componentPresence() {
  static std::shared_ptr<ComponentPresence> presence;
  if (!presence) {
    auto real = manager();
    if (!real) return nullptr;
    presence = std::make_shared<ComponentPresence>(real);
    VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(presence);
  }
  return presence;
}

std::shared_ptr<VLAlertPanel> promptPanel(VLDownloadDialogueType kind) {
  manager();
  auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  return panels ? std::dynamic_pointer_cast<VLAlertPanel>(panels->dialogueForType(kind)) : nullptr;
}

// The panel shown last with download-panel.
std::shared_ptr<VLAlertPanel>& shownPanel() {
  static std::shared_ptr<VLAlertPanel> panel;
  return panel;
}

const char* yesNo(bool on) { return on ? "yes" : "no"; }

void printPanel(const VLAlertPanel& panel);

// The hand-gesture component's prompt a meeting panel put on screen ends as
// the user or the download decides.
bool endHandGesturePrompt(const std::string& how) {
  constexpr VLDownloadDialogueType kHandGesturePrompt = 16;
  auto panel = promptPanel(kHandGesturePrompt);
  auto presence = componentPresence();
  if (!panel || !panel->isVisible() || !presence) {
    out() << "  no hand-gesture prompt is shown\n";
    return false;
  }
  if (how != "cancel")
    presence->outcomes[VLDownloadTypePinhole] = how == "success" ? VLDownloadResultSucceeded : VLDownloadResultFailed;
  auto button = std::dynamic_pointer_cast<NSButton>(
      panel->viewWithIdentifier(how == "cancel" ? "kDownloadDialogueCancelButtonId" : "kDownloadDialogueDownloadButtonId"));
  if (!button) return false;
  button->performClick();
  NSRunLoop::mainRunLoop().runUntilIdle();
  printPanel(*panel);
  return true;
}

void printPanel(const VLAlertPanel& panel) {
  out() << "  panel: visible " << yesNo(panel.isVisible()) << ", sheet " << yesNo(panel.isSheet()) << ", title \""
        << panel.titleText() << "\", message \"" << panel.messageText() << "\", information \""
        << (panel.attributedInfomationText() ? panel.attributedInfomationText()->string() : "") << "\"\n";
  if (auto bar = panel.viewWithIdentifier("kDownloadDialogueIndicatorId"))
    out() << "  progress: " << (bar->isHidden() ? "hidden" : "shown") << " " << bar->describeTree();
  if (auto error = std::dynamic_pointer_cast<NSTextField>(panel.viewWithIdentifier("kDownloadDialogueErrorLabelId")))
    out() << "  error: " << (error->isHidden() ? "hidden" : "shown") << " \"" << error->stringValue() << "\"\n";
  for (const auto& button : panel.buttons())
    out() << "  button \"" << button->title() << "\"" << (button->isEnabled() ? "" : " disabled") << "\n";
}

// Has the host ask for speech models by name and prints how each ended and
// which model bundles are installed.
class SpeechModelListener : public VLOndemandStatusProtocol {
 public:
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>&) override {
    if (type == VLDownloadTypeASRModel) finishes.push_back({result, reason});
  }
  std::vector<std::pair<std::uint64_t, std::uint64_t>> finishes;
};

bool runSpeechModels(const std::vector<std::string>& names) {
  if (!manager()) return false;
  auto listener = std::make_shared<SpeechModelListener>();
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(listener);
  std::vector<VLHostOndemandProductInfo> models(names.size());
  for (size_t i = 0; i < names.size(); ++i) models[i].productName = Bsk::CStringT<char>(names[i]);
  VLRouterCenter::shared().posterForProtocol<VLPTSinkProtocol>().post(
      [&](VLPTSinkProtocol& sink) { sink.notifyToCheckUpdateASRModels(models); });
  NSRunLoop::mainRunLoop().runUntil([&] { return listener->finishes.size() >= names.size(); }, kDownloadWait);
  for (auto [result, reason] : listener->finishes)
    out() << "  model finished: result " << result << " reason " << reason << "\n";
  auto folder = fs::path(VQBundleHelper::veltApplicationSupportPath()) / "asr/asr_model";
  std::error_code ec;
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder, ec)) entries.push_back(entry.path().filename().string());
  std::sort(entries.begin(), entries.end());
  for (const auto& name : entries) out() << "  installed " << name << "\n";
  return true;
}

nlohmann::json askComponents(const nlohmann::json& request) {
  return nlohmann::json::parse(VeltHostProcess::module().components(request.dump().c_str()));
}

// What the status listeners hear of one type: its finishes and, for
// language packs, the downloading flag.
class TypeListener : public VLOndemandStatusProtocol {
 public:
  explicit TypeListener(VLDownloadType type) : type_(type) {}
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>&) override {
    if (type != type_) return;
    out() << "  finished: result " << result << " reason " << reason << "\n";
    finished = true;
  }
  void downloadStateChangedWithType(std::uint64_t type, bool isDownloading) override {
    if (type == type_) out() << "  downloading " << (isDownloading ? "yes" : "no") << "\n";
  }
  bool finished = false;

 private:
  VLDownloadType type_;
};

void printLanguages() {
  auto state = askComponents({{"op", "languages"}});
  std::string codes;
  for (const auto& code : state["supported"]) codes += " " + code.get<std::string>();
  out() << "  supported:" << codes << "\n";
  auto system = state["system"].get<std::string>();
  out() << "  system language: " << (system.empty() ? "(none supported)" : system) << "\n";
  for (const auto& pack : state["packs"]) {
    auto version = pack["version"].get<std::string>();
    auto path = pack["bundlePath"].get<std::string>();
    out() << "  pack " << pack["resource"].get<std::string>() << " (" << pack["code"].get<std::string>()
          << "): state " << pack["downloadState"] << ", stage " << stageName(pack["stage"].get<int>()) << ", "
          << (pack["installed"].get<bool>() ? "installed" : "not installed") << ", version "
          << (version.empty() ? "-" : version) << ", " << (path.empty() ? "no bundle" : path) << "\n";
  }
}

// The host asks for the pack of a code, as the manager is asked for type 15
// with the pack's resource name.
bool runLanguagePack(const std::string& code) {
  auto mgr = manager();
  auto resource = askComponents({{"op", "resource-name"}, {"code", code}})["resource"].get<std::string>();
  if (!mgr || resource.empty()) {
    out() << "  " << code << " is no supported language\n";
    return false;
  }
  auto listener = std::make_shared<TypeListener>(VLDownloadTypeLocalization);
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(listener);
  mgr->downloadForType(VLDownloadTypeLocalization, std::make_shared<VLOndemandProductInfoWrapper>(resource));
  if (!NSRunLoop::mainRunLoop().runUntil([&] { return listener->finished; }, kDownloadWait))
    out() << "  still running\n";
  NSRunLoop::mainRunLoop().runUntilIdle();
  printLanguages();
  return listener->finished;
}

// The host asks whether Inter can be used; when not, the download it asks
// for 2 s later is awaited.
bool runInterFont() {
  if (!manager()) return false;
  auto listener = std::make_shared<TypeListener>(VLDownloadTypeInterFont);
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(listener);
  bool available = askComponents({{"op", "interfont-ensure"}})["available"].get<bool>();
  out() << "  available: " << (available ? "yes" : "no") << "\n";
  if (!available && !NSRunLoop::mainRunLoop().runUntil([&] { return listener->finished; }, kDownloadWait))
    out() << "  still running\n";
  out() << "  font-ready toasts so far: " << app_controls::fontDownloadToastCount() << "\n";
  return true;
}

// Serves one ringtone package at "/ringtone.zip" on 127.0.0.1, from a
// thread of its own, until velt-host ends.
class PackageServer {
 public:
  static PackageServer& shared() {
    static PackageServer server;
    return server;
  }
  ~PackageServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string serve(std::string body) {
    {
      std::lock_guard lock(mutex_);
      body_ = std::move(body);
    }
    if (!thread_.joinable()) {
      server_.Get("/ringtone.zip", [this](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        response.set_content(body_, "application/zip");
      });
      port_ = server_.bind_to_any_port("127.0.0.1");
      thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    return "http://127.0.0.1:" + std::to_string(port_) + "/ringtone.zip";
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::string body_;
  int port_ = 0;
};

class RingtoneListener : public VLSettingRingToneHelperEvent {
 public:
  void onRingtoneDownloadDidFinished() override {
    out() << "  ringtone download finished\n";
    ended = true;
  }
  void onRingtoneDownloadDidFailed() override {
    out() << "  ringtone download failed\n";
    ended = true;
  }
  bool ended = false;
};

std::shared_ptr<RingtoneListener> ringtoneListener() {
  static auto listener = [] {
    auto made = std::make_shared<RingtoneListener>();
    VLRouterCenter::shared().registerTartget<VLSettingRingToneHelperEvent>(made);
    return made;
  }();
  return listener;
}

void printRingtones(const nlohmann::json& state) {
  auto path = state["resourcePath"].get<std::string>();
  out() << "  resource path: " << (path.empty() ? "(none)" : path) << "\n";
  out() << "  network: " << (state["networkConnect"].get<bool>() ? "on" : "off") << ", check "
        << state["checkRequestID"].get<std::string>() << ", downloading "
        << (state["downloading"].get<bool>() ? "yes" : "no") << "\n";
  for (const auto& name : state["ringtones"]) out() << "  ringtone " << name.get<std::string>() << "\n";
}

// What the page does when it builds its panel; a download it starts is awaited.
bool runRingtoneCheck() {
  if (!manager()) return false;
  auto listener = ringtoneListener();
  listener->ended = false;
  askComponents({{"op", "ringtone-check"}});
  NSRunLoop::mainRunLoop().runUntilIdle();
  if (askComponents({{"op", "ringtones"}})["downloading"].get<bool>() &&
      !NSRunLoop::mainRunLoop().runUntil([&] { return listener->ended; }, kDownloadWait))
    out() << "  still running\n";
  printRingtones(askComponents({{"op", "ringtones"}}));
  return true;
}

void printComponents() {
  auto mgr = manager();
  if (!mgr) return;
  for (auto type : kTypes) {
    auto object = mgr->downloadObjectForType(type);
    if (!object) continue;
    auto folder = object->bundlePath();
    auto version = folder.empty() ? std::string() : object->currentVersionInPath(folder);
    std::optional<std::optional<std::string>> signedFolder;
    mgr->isCodeSignValidForType(type, [&](const std::optional<std::string>& path) { signedFolder = path; });
    NSRunLoop::mainRunLoop().runUntil([&] { return signedFolder.has_value(); }, std::chrono::seconds(15));
    out() << "  " << type << " " << object->className() << ": folder "
          << (folder.empty() ? object->destinationDirectory() : folder) << ", "
          << (folder.empty() ? "not present" : "present") << ", version " << (version.empty() ? "-" : version)
          << ", signature " << (signedFolder && *signedFolder ? "valid" : "not valid") << "\n";
  }
}

}  // namespace

std::vector<std::pair<std::string, VeltHostScript::Entry>> VeltHostScript::downloadCommands() {
  return {
      {"component-server",
       {"component-server <url>", "the address the web service's update replies point to (<url>/product-<n>.zip)",
        [](auto& a) {
          if (a.size() != 1) return false;
          manager();
          app_controls::setComponentServer(a[0]);
          return true;
        }}},
      {"offer-version",
       {"offer-version <product> <version>", "the version the web service offers for a product type",
        [](auto& a) {
          long product = 0;
          if (a.size() != 2 || !toInt(a[0], product)) return false;
          app_controls::setOfferedVersion(static_cast<std::int32_t>(product), a[1]);
          return true;
        }}},
      {"application-support",
       {"application-support <folder>", "the user's application-support folder; the plug-ins folder is its \"Plugins\"",
        [](auto& a) {
          if (a.size() != 1) return false;
          manager();
          VQBundleHelper::setApplicationSupportPath(a[0]);
          return true;
        }}},
      {"signing-key",
       {"signing-key <pem-file>", "the public key component signatures must verify against",
        [](auto& a) {
          if (a.size() != 1) return false;
          std::ifstream in(a[0]);
          if (!in) return false;
          std::stringstream pem;
          pem << in.rdbuf();
          VQBundleHelper::setVeltCodeSignPublicKey(pem.str());
          return true;
        }}},
      {"download",
       {"download <type>", "runs a component's whole download and prints its stages, progress and finish",
        [](auto& a) {
          VLDownloadType type = 0;
          return a.size() == 1 && parseType(a[0], type) && runDownload(type);
        }}},
      {"speech-models",
       {"speech-models <name>...", "has the host ask for speech models by name and prints how each ended",
        [](auto& a) { return !a.empty() && runSpeechModels(a); }}},
      {"await-download",
       {"await-download <type> <seconds>", "runs the loop until this process hears that type's download finish",
        [](auto& a) {
          VLDownloadType type = 0;
          long seconds = 0;
          if (a.size() != 2 || !parseType(a[0], type) || !toInt(a[1], seconds) || seconds < 0 || seconds > 600)
            return false;
          manager();
          auto& heard = finishPrinter()->heard;
          bool done = NSRunLoop::mainRunLoop().runUntil(
              [&] { return std::find(heard.begin(), heard.end(), type) != heard.end(); },
              std::chrono::seconds(seconds));
          if (!done) out() << "  timed out waiting for type " << type << " to finish\n";
          return done;
        }}},
      {"answer-checks",
       {"answer-checks <url> <version>",
        "the web back end answers every update check not yet answered, with <url>/product-<n>.zip",
        [](auto& a) {
          if (a.size() != 2) return false;
          manager();
          static std::set<std::string> answered;
          for (const auto& check : app_controls::updateChecks()) {
            if (check.requestId.empty() || !answered.insert(check.requestId).second) continue;
            out() << "  answering check " << check.requestId << " of product " << check.productType << "\n";
            app_controls::deliverUpdateReply(
                {0, a[1], a[0] + "/product-" + std::to_string(check.productType) + ".zip", "", check.requestId, 0});
          }
          return true;
        }}},
      {"component",
       {"component <type> <installed|missing>", "what pages and prompt panels are told of a component",
        [](auto& a) {
          VLDownloadType type = 0;
          if (a.size() != 2 || !parseType(a[0], type) || (a[1] != "installed" && a[1] != "missing")) return false;
          auto presence = componentPresence();
          if (!presence) return false;
          if (a[1] == "missing")
            presence->missing.insert(type);
          else
            presence->missing.erase(type);
          out() << "  component " << a[0] << ": " << (presence->isInstalledForType(type) ? "installed" : "missing") << "\n";
          return true;
        }}},
      {"download-panel",
       {"download-panel <kind|success|failure|cancel>",
        "a page asks for the prompt panel of that kind; prints it and how it finished. Or the hand-gesture "
        "prompt on screen (kind 16) ends so: a download that succeeds or fails, or the user cancels",
        [](auto& a) {
          if (a.size() == 1 && (a[0] == "success" || a[0] == "failure" || a[0] == "cancel")) return endHandGesturePrompt(a[0]);
          long kind = 0;
          if (a.size() != 1 || !toInt(a[0], kind) || kind < 0) return false;
          auto panel = promptPanel(static_cast<VLDownloadDialogueType>(kind));
          auto prompt = std::dynamic_pointer_cast<VLDownloadPanelProtocol>(panel);
          if (!prompt) return false;
          shownPanel() = panel;
          prompt->downloadWithProgress(nullptr, [](VLDownloadResult result, NSErrorPtr error) {
            out() << "  prompt finished: result " << result;
            if (error) out() << " (" << error->localizedDescription() << ")";
            out() << std::endl;
          });
          printPanel(*panel);
          return true;
        }}},
      {"download-panel-click",
       {"download-panel-click <download|cancel>", "clicks a button of the prompt panel and prints it",
        [](auto& a) {
          auto panel = shownPanel();
          if (a.size() != 1 || !panel) return false;
          auto id = a[0] == "download" ? "kDownloadDialogueDownloadButtonId"
                    : a[0] == "cancel"  ? "kDownloadDialogueCancelButtonId"
                                        : "";
          auto button = std::dynamic_pointer_cast<NSButton>(panel->viewWithIdentifier(id));
          if (!button) return false;
          button->performClick();
          printPanel(*panel);
          return true;
        }}},
      {"download-panel-state",
       {"download-panel-state [kind]", "prints the prompt panel shown last, or the one of that kind a page showed",
        [](auto& a) {
          long kind = 0;
          if (a.size() > 1 || (a.size() == 1 && (!toInt(a[0], kind) || kind < 0))) return false;
          if (a.size() == 1) shownPanel() = promptPanel(static_cast<VLDownloadDialogueType>(kind));
          if (!shownPanel()) return false;
          printPanel(*shownPanel());
          return true;
        }}},
      {"languages",
       {"languages", "prints the supported language codes, the system's, and each language pack's state",
        [](auto& a) {
          if (!a.empty()) return false;
          printLanguages();
          return true;
        }}},
      {"preferred-languages",
       {"preferred-languages [<code>...]", "the system's preferred languages (none: the system's own)",
        [](auto& a) {
          if (a.empty())
            NSLocale::resetForTesting();
          else
            NSLocale::setPreferredLanguagesForTesting(a);
          return true;
        }}},
      {"language-pack",
       {"language-pack <code>", "the host asks for a language pack and prints what the listeners heard",
        [](auto& a) { return a.size() == 1 && runLanguagePack(a[0]); }}},
      {"interfont-address",
       {"interfont-address <url>", "the host's setting of the Inter font package's address",
        [](auto& a) {
          if (a.size() != 1) return false;
          AppContextStore::shared().setStringItem(VLInterFontDownloadObject::kPackageURLSection,
                                                  VLInterFontDownloadObject::kPackageURLKey, a[0]);
          return true;
        }}},
      {"interfont-enabled",
       {"interfont-enabled", "prints whether the Desktop's interfont.plist switches Inter on",
        [](auto& a) {
          if (!a.empty()) return false;
          bool enabled = askComponents({{"op", "interfont-enabled"}})["enabled"].get<bool>();
          out() << "  enabled: " << (enabled ? "yes" : "no") << "\n";
          return true;
        }}},
      {"interfont",
       {"interfont", "the host asks whether Inter can be used; a download it starts is awaited",
        [](auto& a) { return a.empty() && runInterFont(); }}},
      {"ringtone-offer",
       {"ringtone-offer <version> <package.zip>",
        "the web service answers the next ringtone checks with the version and the package, served here",
        [](auto& a) {
          if (a.size() != 2) return false;
          std::ifstream in(a[1], std::ios::binary);
          if (!in) return false;
          std::stringstream body;
          body << in.rdbuf();
          app_controls::setRingtoneOffer(a[0], PackageServer::shared().serve(body.str()));
          return true;
        }}},
      {"ringtone-check",
       {"ringtone-check", "what the Notifications & Sounds page does when it builds its panel (needs startup)",
        [](auto& a) { return a.empty() && runRingtoneCheck(); }}},
      {"ringtones",
       {"ringtones", "prints the ringtone updater's state and the ringtones the panel lists",
        [](auto& a) {
          if (!a.empty()) return false;
          printRingtones(askComponents({{"op", "ringtones"}}));
          return true;
        }}},
      {"reachability",
       {"reachability <on|off>", "the host reports whether the network is reachable",
        [](auto& a) {
          if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return false;
          bool on = a[0] == "on";
          VLRouterCenter::shared().posterForProtocol<VLPNetworkConnectionSinkProtocol>().post(
              [on](VLPNetworkConnectionSinkProtocol& sink) { sink.onReachabilityFlagsChanged(on, on ? "127.0.0.1" : ""); });
          return true;
        }}},
      {"components",
       {"components", "prints each component's folder, presence, version and signature",
        [](auto& a) {
          if (!a.empty()) return false;
          printComponents();
          return true;
        }}},
  };
}
