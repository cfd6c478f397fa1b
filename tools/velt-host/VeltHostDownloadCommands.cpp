// velt-host commands for component downloads: where the simulated web
// service points its update replies, a component's whole download, and the
// installed state of every component.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "App/HostEventProtocols.h"
#include "App/WebServiceControls.h"
#include "Download/VLDownloadObject.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSRunLoop.h"
#include "Merlin/VQBundleHelper.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostCommand.h"
#include "VeltHostDownloadHost.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"

namespace fs = std::filesystem;

using namespace velt_host_download;

namespace {

// runDownload prints a progress line when a new multiple of this is reached, not at each callback.
constexpr int kProgressStepPercent = 10;

// The component types and their keys in the simulated application's modules
// list; each component's file is "<key>.bundle", and the components package
// also holds the diagnostics page's bundle.
const std::map<VLDownloadType, const char*> kModuleKeys = {
    {1, "CodeSnippet"}, {2, "Sipcall"},     {3, "VComponents"}, {4, "Pinhole"},    {5, "SkyLark"},
    {6, "NebulonX"},    {7, "MailService"}, {8, "Calendar"},    {16, "VeltClips"}, {18, "VeltMeeting"},
};
// The order in which components prints them. Types 9 and 10 have no entry in kModuleKeys, and
// printComponents passes over a type for which the manager has no object.
const VLDownloadType kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 18};

// The simulated application bundle with the modules list, and a framework
// of its own that the components which link the application's libraries
// link to.
struct DownloadApplication {
  // Set before the constructor's body runs, which then fills the folder.
  fs::path root = VeltHostProcess::scratchFolder("components");
  DownloadApplication() {
    nlohmann::json modules = nlohmann::json::object();
    // Each key gets a list holding its one file: Sipcall becomes {"files": ["Sipcall.bundle"]}.
    for (const auto& [type, key] : kModuleKeys) modules[key] = {{"files", {std::string(key) + ".bundle"}}};
    // Has to follow the loop, which makes the list this adds to; VComponents ends up with two
    // files.
    modules["VComponents"]["files"].push_back("vDiagnostic.bundle");
    // The folders come before the files, because opening an ofstream does not create missing
    // directories.
    fs::create_directories(root / "Contents/Resources");
    fs::create_directories(root / "Contents/Frameworks/Base.framework");
    // The temporary stream is closed at the end of the statement, so the list is written out
    // before manager() makes this folder the application bundle.
    std::ofstream(root / "Contents/Resources/VeltModules.plist")
        << NSPropertyListSerialization::dataWithPropertyList({{"OnDemandModules", modules}}).value();
    std::ofstream(root / "Contents/Info.plist")
        << NSPropertyListSerialization::dataWithPropertyList({{"CFBundleVersion", "1.0.0"}}).value();
  }
};

// Notes every finish this process hears, as its status listeners do, and
// prints it in a process of two.
class FinishPrinter : public VLOndemandStatusProtocol {
 public:
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>& error) override {
    // Noted before the check on the process kind, so await-download also works in a process that
    // prints nothing here.
    heard.push_back(type);
    // Alone, each command prints the finish it waited for.
    if (VeltHostProcess::kind() == VeltHostProcess::Kind::Alone) return;
    out() << "  heard download finished: type " << type << " result " << result << " reason " << reason;
    if (error) out() << " (" << error->domain() << " " << error->code() << ")";
    // endl flushes at once, since a finish can arrive at any moment while the loop runs and the
    // next output may be long in coming.
    out() << std::endl;
  }
  // Grows for as long as the process lives and is not emptied between commands, so a type can
  // appear in it several times.
  std::vector<std::uint64_t> heard;
};

// One printer for the process: manager() registers it with the router, and await-download reads
// what the same object has heard.
std::shared_ptr<FinishPrinter> finishPrinter() {
  static auto printer = std::make_shared<FinishPrinter>();
  return printer;
}

// Writes type only on success. Negative numbers are refused, but there is no check that the type
// exists; runDownload finds that out from the empty token.
bool parseType(const std::string& text, VLDownloadType& type) {
  long value = 0;
  if (!velt_host::toInt(text, value) || value < 0) return false;
  type = static_cast<VLDownloadType>(value);
  return true;
}

// Starts the download, then runs the main loop until the completion reports. True means that the
// download came to an end, whatever its result; a failed one is told by the printed result and
// reason.
bool runDownload(VLDownloadType type) {
  auto mgr = manager();
  if (!mgr) {
    out() << "  no download manager\n";
    return false;
  }
  // Nothing would answer its update check: it would wait its whole time.
  if (!componentServerSet()) return false;
  // No stage is -1, so the first callback prints its stage even if that is stage 0.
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
          // Each stage counts its progress afresh, so a download stage entered a second time
          // prints its steps again.
          lastStep = -1;
        }
        // Rounds down to whole steps: 0.25 gives 25 / 10 = 2 and prints 20%, then 0.28 gives 2
        // again and stays quiet. A jump from 0.25 to 0.61 prints 60% and skips the steps between.
        int step = static_cast<int>(process * 100) / kProgressStepPercent;
        if (stage == VLDownloadStageDownloading && step > lastStep) {
          out() << "  progress " << step * kProgressStepPercent << "%\n";
          lastStep = step;
        }
      },
      [&](VLDownloadResult result, VLDownloadResultReason reason, NSErrorPtr e) {
        // Setting outcome is what ends the wait below. The error can be null, so its text is
        // copied only when there is one.
        outcome = {result, reason};
        if (e) error = e->localizedDescription();
      });
  // An empty token means that nothing was started, so there is no completion to wait for.
  if (token.empty()) {
    out() << "  type " << type << " has no component\n";
    return false;
  }
  // Ends when the completion has run or after kDownloadWait, whichever comes first.
  if (!NSRunLoop::mainRunLoop().runUntil([&] { return outcome.has_value(); }, kDownloadWait)) {
    out() << "  still running\n";
    return false;
  }
  out() << "  finished: result " << outcome->first << " reason " << outcome->second;
  if (!error.empty()) out() << " (" << error << ")";
  out() << "\n";
  if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting) return true;  // the main process installed it
  // An empty path means the component is not installed, which is what a failed download of a new
  // component leads to.
  auto folder = mgr->bundlePathForType(type);
  out() << "  files in " << (folder.empty() ? std::string("(not installed)") : folder) << "\n";
  return true;
}

// Has the host ask for speech models by name and prints how each ended and
// which model bundles are installed.
class SpeechModelListener : public VLOndemandStatusProtocol {
 public:
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>&) override {
    // Other components may finish while the models are awaited; counting them would end the wait
    // in runSpeechModels too early.
    if (type == VLDownloadTypeASRModel) finishes.push_back({result, reason});
  }
  std::vector<std::pair<std::uint64_t, std::uint64_t>> finishes;
};

bool runSpeechModels(const std::vector<std::string>& names) {
  // The manager is called for its set-up as well as for the null check: it puts in place the
  // receivers that carry update replies and file results back.
  if (!manager() || !componentServerSet()) return false;
  auto listener = std::make_shared<SpeechModelListener>();
  // Registered before the request is posted, so a finish that arrives at once is still counted.
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(listener);
  std::vector<VLHostOndemandProductInfo> models(names.size());
  for (size_t i = 0; i < names.size(); ++i) models[i].productName = Bsk::CStringT<char>(names[i]);
  VLRouterCenter::shared().posterForProtocol<VLPTSinkProtocol>().post(
      [&](VLPTSinkProtocol& sink) { sink.notifyToCheckUpdateASRModels(models); });
  // Waits for as many finishes as names were given, a name given twice counting twice. If the time
  // runs out first, the finishes heard so far are printed and the installed models are listed all
  // the same.
  NSRunLoop::mainRunLoop().runUntil([&] { return listener->finishes.size() >= names.size(); }, kDownloadWait);
  for (auto [result, reason] : listener->finishes)
    out() << "  model finished: result " << result << " reason " << reason << "\n";
  auto folder = fs::path(VQBundleHelper::veltApplicationSupportPath()) / "asr/asr_model";
  // With an error code a folder that does not exist gives an empty walk instead of an exception,
  // so nothing is listed as installed.
  std::error_code ec;
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder, ec)) entries.push_back(entry.path().filename().string());
  // A directory walk has no fixed order; sorting keeps the output the same from run to run.
  std::sort(entries.begin(), entries.end());
  for (const auto& name : entries) out() << "  installed " << name << "\n";
  return true;
}

// For each type, asks the component's object for its folder and version and the manager for the
// signature, running the main loop for up to 15 seconds per type while the signature check
// answers.
void printComponents() {
  auto mgr = manager();
  if (!mgr) return;
  for (auto type : kTypes) {
    auto object = mgr->downloadObjectForType(type);
    if (!object) continue;
    auto folder = object->bundlePath();
    // An empty folder means the component is not present, so no version is read; the line then
    // shows "-" and the destination directory in place of the folder.
    auto version = folder.empty() ? std::string() : object->currentVersionInPath(folder);
    // The outer optional tells whether the check has answered, the inner one whether it gave a
    // path. An answer without a path ends the wait at once, and both that and no answer in time
    // print as not valid.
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

// The table is indexed by the stage's number, so its order has to match the stages: 3 gives
// "downloading". Anything below 0 or above cancelled gives "?" instead of reading outside the
// table.
const char* velt_host_download::stageName(VLDownloadStage stage) {
  static const char* names[] = {"none",    "initial", "requesting", "downloading", "unpacking",
                                "copying", "failed",  "finished",   "cancelled"};
  return stage >= 0 && stage <= VLDownloadStageCancelled ? names[stage] : "?";
}

std::shared_ptr<VLOndemandProtocol> velt_host_download::manager() {
  // The set-up runs once, on the first call, and later calls get the same pointer, even a null
  // one. It is also kept after componentPresence() has put its wrapper in the router, so the
  // commands here go on using the real manager.
  static std::shared_ptr<VLOndemandProtocol> found = [] {
    VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(finishPrinter());
    static DownloadApplication app;
    // Set before the router is asked for the manager, so that a manager which reads the modules
    // list as it is made finds the simulated one.
    VQBundleHelper::setApplicationBundlePath(app.root);
    auto mgr = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
    // The receiver holds the manager weakly: it does not keep it alive, and a reply that comes
    // after the manager is gone is dropped.
    std::weak_ptr<VLOndemandProtocol> weak = mgr;
    app_controls::setUpdateReplyReceiver([weak](const app_controls::UpdateReply& r) {
      if (auto m = weak.lock())
        m->checkUpdateReturnForResourceType(r.resourceType, r.latestVersion, r.downloadURL, r.releaseNote, r.requestId,
                                            r.result);
    });
    // Carries the result of a file download from the simulated web service to the host's sinks,
    // with the id and path turned into the string type the sinks take.
    app_controls::setFileResultReceiver([](const std::string& id, const std::string& path, std::uint32_t result) {
      VLRouterCenter::shared().posterForProtocol<VLPTSinkProtocol>().post([&](VLPTSinkProtocol& sink) {
        sink.onDownloadingFileByUrl(Bsk::CStringT<char>(id), Bsk::CStringT<char>(path), result);
      });
    });
    return mgr;
  }();
  return found;
}

// Lets a download be refused at once instead of waiting for a reply that would not come. It prints
// the reason itself, so callers can simply answer false.
bool velt_host_download::componentServerSet() {
  // A meeting process's downloads are the main process's to answer.
  if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting || !app_controls::componentServer().empty())
    return true;
  out() << "  no component server is set (component-server <url>): nothing would answer the checks\n";
  return false;
}

std::shared_ptr<ComponentPresence> velt_host_download::componentPresence() {
  static std::shared_ptr<ComponentPresence> presence;
  if (!presence) {
    // The real manager has to be fetched before the wrapper is registered below, as from then on
    // the router answers the protocol with the wrapper.
    auto real = manager();
    if (!real) return nullptr;
    presence = std::make_shared<ComponentPresence>(real);
    // Happens on the first component command and not at start; until then whoever asks the router
    // gets the real manager.
    VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(presence);
  }
  return presence;
}

IVeltHostComponentsHooks& velt_host_download::components() {
  return VeltHostProcess::hooks().area<IVeltHostComponentsHooks>();
}

namespace {

VeltHostCommandList commands() {
  return {
      {"component-server",
       {"component-server <url>", "the address the web service's update replies point to (<url>/product-<n>.zip)",
        [](auto& a) {
          if (a.size() != 1) return false;
          // Called for its one-time set-up, which installs the receivers for the replies that this
          // address will be put into.
          manager();
          app_controls::setComponentServer(a[0]);
          return true;
        }}},
      {"offer-version",
       {"offer-version <product> <version>", "the version the web service offers for a product type",
        [](auto& a) {
          long product = 0;
          // The count is checked first, so a[0] is not read when there are no words.
          if (a.size() != 2 || !velt_host::toInt(a[0], product)) return false;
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
          if (!in) {
            out() << "  cannot read " << a[0] << "\n";
            return false;
          }
          std::stringstream pem;
          // Reads the whole file, line breaks included. The text is passed on as it is, with no
          // check here that it holds a key.
          pem << in.rdbuf();
          VQBundleHelper::setVeltCodeSignPublicKey(pem.str());
          return true;
        }}},
      {"download",
       {"download <type>", "runs a component's whole download and prints its stages, progress and finish",
        [](auto& a) {
          VLDownloadType type = 0;
          // Evaluated left to right: the word is read only if there is exactly one, and the
          // download starts only if it is a number of 0 or more.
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
          // The wait may last from 0 to 600 seconds; anything outside gets the usage.
          if (a.size() != 2 || !parseType(a[0], type) || !velt_host::toInt(a[1], seconds) || seconds < 0 ||
              seconds > 600)
            return false;
          // The set-up registers the finish printer. If this were the first command and the call
          // were left out, nothing would be heard and the wait would run out.
          manager();
          auto& heard = finishPrinter()->heard;
          // The whole record is searched, not just what comes in from now on, so a type that
          // finished before this command ends the wait at once.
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
          // Kept between runs of the command, so a check is answered once: if a first run answers
          // A and B has come in since, the next run answers just B.
          static std::set<std::string> answered;
          for (const auto& check : app_controls::updateChecks()) {
            // A check without an id is passed over, as a reply could not be matched to it; insert
            // reports false for an id already answered.
            if (check.requestId.empty() || !answered.insert(check.requestId).second) continue;
            out() << "  answering check " << check.requestId << " of product " << check.productType << "\n";
            // The address is built from the product type, so type 5 gets <url>/product-5.zip, and
            // the request id ties the reply to its check. The same version is given for every
            // product.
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
          // Changes what is told of the component, not its files: missing adds a mark and
          // installed takes it away. The line below asks the wrapper again instead of repeating
          // the word given.
          if (a[1] == "missing")
            presence->missing.insert(type);
          else
            presence->missing.erase(type);
          out() << "  component " << a[0] << ": " << (presence->isInstalledForType(type) ? "installed" : "missing")
                << "\n";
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

// The lowest rank among these command files, so the download commands come before theirs in help.
// The manager and its simulated application are made when a command first needs them, not by this
// registration.
const bool kRegistered = VeltHostRegisterCommands(1500, commands());

}  // namespace
