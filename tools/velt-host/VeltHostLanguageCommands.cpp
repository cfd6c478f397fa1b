// velt-host commands for language packs and the Inter font package.

#include "App/SimulatedHost.h"
#include "Download/Components/VLInterFontDownloadObject.h"
#include "Download/VLOndemandProductInfoWrapper.h"
#include "Foundation/NSLocale.h"
#include "Foundation/NSRunLoop.h"
#include "Plover/AppContext.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostCommand.h"
#include "VeltHostDownloadHost.h"

using namespace velt_host_download;

namespace {

// What the status listeners hear of one type: its finishes and, for
// language packs, the downloading flag.
class TypeListener : public VLOndemandStatusProtocol {
 public:
  explicit TypeListener(VLDownloadType type) : type_(type) {}
  void downloadFinishedWithType(std::uint64_t type, std::uint64_t result, std::uint64_t reason,
                                const std::shared_ptr<NSError>&) override {
    // Listeners hear the finishes of every download type, so those of another type are dropped
    // here and cannot end the wait for this one.
    if (type != type_) return;
    out() << "  finished: result " << result << " reason " << reason << "\n";
    // The waiting loops below poll this flag. It is set on any finish of the type, whatever the
    // result, and is never cleared, so each run makes a new listener.
    finished = true;
  }
  // Only prints: a change to "downloading no" does not count as the finish, which has its own
  // callback.
  void downloadStateChangedWithType(std::uint64_t type, bool isDownloading) override {
    if (type == type_) out() << "  downloading " << (isDownloading ? "yes" : "no") << "\n";
  }
  bool finished = false;

 private:
  VLDownloadType type_;
};

void printLanguages() {
  auto state = components().languages();
  std::string codes;
  // Each code brings its own leading space, so the label before it has none: en and de print as
  // "supported: en de".
  for (const auto& code : state.supported) codes += " " + code;
  out() << "  supported:" << codes << "\n";
  out() << "  system language: " << (state.system.empty() ? "(none supported)" : state.system) << "\n";
  for (const auto& pack : state.packs) {
    out() << "  pack " << pack.resource << " (" << pack.code << "): state " << pack.downloadState << ", stage "
          << stageName(pack.stage) << ", " << (pack.installed ? "installed" : "not installed") << ", version "
          << (pack.version.empty() ? "-" : pack.version) << ", "
          << (pack.bundlePath.empty() ? "no bundle" : pack.bundlePath) << "\n";
  }
}

// The host asks for the pack of a code, as the manager is asked for type 15
// with the pack's resource name.
bool runLanguagePack(const std::string& code) {
  if (!VeltHostProcess::sendable(code)) return false;
  auto mgr = manager();
  auto resource = components().resourceName(code);
  // An empty resource name marks a code that has no pack, so the download is not asked for with an
  // empty name.
  if (!mgr || resource.empty()) {
    out() << "  " << code << " is no supported language\n";
    return false;
  }
  // Checked before the listener is registered, so a run that cannot download leaves no listener
  // behind.
  if (!componentServerSet()) return false;
  auto listener = std::make_shared<TypeListener>(VLDownloadTypeLocalization);
  // Registered before the download is asked for, so that a finish reported at once is heard too.
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(listener);
  mgr->downloadForType(VLDownloadTypeLocalization, std::make_shared<VLOndemandProductInfoWrapper>(resource));
  // Runs the main loop until the listener hears the finish or kDownloadWait has passed. Callbacks
  // can arrive during this call, as the loop keeps turning.
  if (!NSRunLoop::mainRunLoop().runUntil([&] { return listener->finished; }, kDownloadWait))
    out() << "  still running\n";
  // The finish can leave further work queued on the loop; running it first makes the pack states
  // printed next the settled ones.
  NSRunLoop::mainRunLoop().runUntilIdle();
  printLanguages();
  // Tells whether a finish was heard, not whether it went well: the result and reason are in the
  // line the listener printed.
  return listener->finished;
}

// The host asks whether Inter can be used; when not, the download it asks
// for 2 s later is awaited.
bool runInterFont() {
  if (!manager()) return false;
  auto listener = std::make_shared<TypeListener>(VLDownloadTypeInterFont);
  // The listener goes in before the question, because asking is what can start the download.
  VLRouterCenter::shared().registerTartget<VLOndemandStatusProtocol>(listener);
  bool available = components().ensureInterFont();
  out() << "  available: " << (available ? "yes" : "no") << "\n";
  // A font that is already available skips the wait, since no finish would come to end it early.
  if (!available && !NSRunLoop::mainRunLoop().runUntil([&] { return listener->finished; }, kDownloadWait))
    out() << "  still running\n";
  // A total kept by the application, not the toasts of this run, so compare it with the number an
  // earlier run printed.
  out() << "  font-ready toasts so far: " << app_controls::fontDownloadToastCount() << "\n";
  return true;
}

VeltHostCommandList commands() {
  return {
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
          // With no codes the override is lifted; otherwise the words become the whole preferred
          // list, in the order typed.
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
          // Only stores the address under the section and key the font download object names.
          // Nothing is fetched until interfont is run.
          AppContextStore::shared().setStringItem(VLInterFontDownloadObject::kPackageURLSection,
                                                  VLInterFontDownloadObject::kPackageURLKey, a[0]);
          return true;
        }}},
      {"interfont-enabled",
       {"interfont-enabled", "prints whether the Desktop's interfont.plist switches Inter on",
        [](auto& a) {
          if (!a.empty()) return false;
          // Just reads the switch: unlike interfont, this command registers no listener and waits
          // for nothing.
          bool enabled = components().interFontEnabled();
          out() << "  enabled: " << (enabled ? "yes" : "no") << "\n";
          return true;
        }}},
      {"interfont",
       {"interfont", "the host asks whether Inter can be used; a download it starts is awaited",
        [](auto& a) { return a.empty() && runInterFont(); }}},
  };
}

const bool kRegistered = VeltHostRegisterCommands(1700, commands());

}  // namespace
