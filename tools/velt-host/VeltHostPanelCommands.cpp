// velt-host commands for the Statistics, Recording, Share Screen and
// Accessibility pages: the calling module's phone facts and summaries, the
// folder chooser the user works, the host's cloud-storage callback and the
// system version.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "App/PhoneHostControls.h"
#include "AppKit/NSOpenPanel.h"
#include "Curlew/CSettingRecordingsDataModel.h"
#include "Foundation/NSProcessInfo.h"
#include "SettingAPI/TabProtocols/IVLSettingRecordingTab.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostWords.h"
#include "ps/Controls.h"

namespace {
// Asked for on each use and not kept, as start() may replace the stream after this file's statics
// are built.
std::ostream& out() { return VeltHostProcess::out(); }

// Shifted as a 64-bit value: bit 28 alone, 268435456. cloud-recording answers GetFeatureFlags with
// exactly this number or with 0, so other feature bits read as off after either form.
constexpr std::int64_t kCloudRecordingFeatureFlag = std::int64_t{1} << 28;

// The run's own files that scripts make and choose by name.
constexpr const char* kRunFiles = "files";

// A word without a slash names a file in the run's folder: "a.wav" becomes files/a.wav under the
// scratch root. Any slash keeps the word as given, so "./a.wav" stays relative to the working
// directory. Asking for a bare name also creates the folder when it is not there yet.
std::filesystem::path runFile(const std::string& chosen) {
  return chosen.find('/') == std::string::npos ? VeltHostProcess::scratchFolder(kRunFiles) / chosen
                                               : std::filesystem::path(chosen);
}

// The value is written only when the word is yes or no. The caller passes an uninitialised bool,
// so it has to test the result before it reads the value.
bool yesNo(const std::string& word, bool& value) {
  if (word != "yes" && word != "no") return false;
  value = word == "yes";
  return true;
}
VeltHostCommandList commands() {
  return {
      {"phone-system",
       {"phone-system <cloud-pbx|sip|both|none> [active] [sba]",
        "the calling module's phone system (SIP feature on); the cloud PBX inactive unless 'active'",
        [](auto& a) {
          if (a.empty() || a.size() > 3) return false;
          auto& facts = app_controls::callingModuleFacts();
          const auto& kind = a[0];
          if (kind != "cloud-pbx" && kind != "sip" && kind != "both" && kind != "none") return false;
          // "both" satisfies this line and the next. With "sip" the cloud PBX goes off, the phone
          // flag on and the SIP feature on; with "none" all three go off.
          facts.cloudPBXEnable = kind == "cloud-pbx" || kind == "both";
          facts.psiPhoneEnabled = kind == "sip" || kind == "both";
          facts.sipFeatureEnabled = kind != "none";
          // Cleared before the optional words are read, so each command describes the whole state:
          // "phone-system both" after "phone-system both active" makes the PBX inactive again.
          facts.cloudPBXActive = facts.connectSBAServer = false;
          // The optional words are matched by content and not by place, so "active sba" and "sba
          // active" set the same facts.
          for (std::size_t i = 1; i < a.size(); ++i) {
            if (a[i] == "active")
              facts.cloudPBXActive = true;
            else if (a[i] == "sba")
              facts.connectSBAServer = true;
            else
              return false;
          }
          return true;
        }}},
      {"call-summary",
       {"call-summary <file.json>",
        "the calling module posts the summary of the file (callIDs, common, callSessionSummaries, "
        "phoneCalls) and answers later requests with it",
        [](auto& a) {
          if (a.size() != 1) return false;
          std::ifstream in(a[0]);
          // The last argument turns parse exceptions off: malformed text comes back as a discarded
          // value, which the next check refuses along with a top level that is no object, such as
          // an array.
          auto fixture = nlohmann::json::parse(in, nullptr, false);
          if (!in || fixture.is_discarded() || !fixture.is_object()) {
            out() << "  no summary in " << a[0] << "\n";
            return false;
          }
          // The fixture is loaded before the post, so the summary posted is the one just read and
          // not that of an earlier command.
          app_controls::loadCallSummaryFixture(fixture);
          app_controls::postCallSummary();
          return true;
        }}},
      {"fifo",
       {"fifo <name>", "makes a FIFO of that name in the run's folder (open-panel choose <name> picks it)",
        [](auto& a) {
          // A slash is refused because the FIFO has to lie directly in the run's folder, where
          // runFile looks for the same bare name.
          if (a.size() != 1 || a[0].find('/') != std::string::npos) return false;
          auto path = VeltHostProcess::scratchFolder(kRunFiles) / a[0];
          // An existing entry is not replaced: a second "fifo x" in one run fails and prints the
          // reason from errno.
          if (::mkfifo(path.c_str(), 0600) != 0) {
            out() << "  no FIFO made: " << std::strerror(errno) << "\n";
            return false;
          }
          out() << "  FIFO " << a[0] << " in the run's folder\n";
          return true;
        }}},
      {"open-panel",
       {"open-panel <folder PATH|choose PATH...|ok|cancel>",
        "the user works the file chooser on screen (a bare name is a file of the run's folder)",
        [](auto& a) {
          // Looked up anew for each command, as a chooser may have closed since the last one;
          // without one on screen every form of the verb fails here.
          auto panel = NSOpenPanel::runningPanelForTesting();
          if (!panel) {
            out() << "  no file chooser is open\n";
            return false;
          }
          if (a.size() == 2 && a[0] == "folder") {
            panel->moveToDirectoryForTesting(a[1]);
            out() << "  in " << a[1] << "; message \"" << panel->message() << "\"; OK "
                  << (panel->isOKButtonEnabled() ? "enabled" : "disabled") << "\n";
            return true;
          }
          if (a.size() >= 2 && a[0] == "choose") {
            std::vector<std::filesystem::path> files;
            // Each word is resolved by itself, so bare names and full paths can be mixed in one
            // choice.
            for (auto it = a.begin() + 1; it != a.end(); ++it) files.push_back(runFile(*it));
            return panel->chooseFilesForTesting(std::move(files));
          }
          if (a.size() != 1) return false;
          // Tested before the press, so a script reads why nothing happened and not just that the
          // command failed.
          if (a[0] == "ok" && !panel->isOKButtonEnabled()) {
            out() << "  OK is disabled\n";
            return false;
          }
          if (a[0] == "cancel") return panel->pressCancelForTesting();
          if (a[0] != "ok") return false;
          // What the chooser's owner saved there (the smart-recognition export).
          auto saved = [] {
            // This vector hides the out() stream inside the lambda, so nothing can be printed from
            // here.
            std::vector<std::string> out;
            for (auto& e : ps_controls::events())
              if (e.rfind("SaveSmartRecognitionData", 0) == 0) out.push_back(e);
            return out;
          };
          // The event list holds the whole run, so the count before the press marks where its news
          // starts: with 2 saves before and 3 after, only the one at index 2 is printed.
          auto before = saved().size();
          if (!panel->pressOKForTesting()) return false;
          auto after = saved();
          for (auto i = before; i < after.size(); ++i) out() << "  service: " << after[i] << "\n";
          return true;
        }}},
      {"cloud-recording",
       {"cloud-recording <yes|no>", "the settings service offers cloud recording (the gate opens)",
        [](auto& a) {
          bool on;
          if (a.size() != 1 || !yesNo(a[0], on)) return false;
          // The flag and the enabled answer change together, while the hidden answer is 0 in both
          // cases, so the yes or no alone decides what the service offers.
          ps_controls::setAnswer("GetFeatureFlags", on ? kCloudRecordingFeatureFlag : 0);
          ps_controls::setAnswer("IsCloudRecordingEnabled", on ? 1 : 0);
          ps_controls::setAnswer("IsCloudRecordingStorageHidden", 0);
          return true;
        }}},
      {"cmr-storage",
       {"cmr-storage <used> <total>", "the host delivers the user's cloud recording storage (bytes)",
        [](auto& a) {
          long used, total;
          if (a.size() != 2 || !velt_host::toInt(a[0], used) || !velt_host::toInt(a[1], total)) return false;
          auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingRecordingTab>();
          if (!tab) {
            out() << "  no Recording tab\n";
            return false;
          }
          // The command takes used before total, the struct total before used: "cmr-storage 10
          // 100" fills in 100, 10, 0.
          NB_webservice::CMRStorage_s storage{total, used, 0};
          // The info carries a pointer to the local storage, not a copy. Both live until the
          // handler returns, which covers the direct call below.
          VLCMRStorageInfo info{{kCMRStorage, static_cast<const NB_webservice::CMRStorage_s*>(&storage)}};
          tab->onCallbackUserCMRStorageInfo(&info);
          return true;
        }}},
      {"os-version",
       {"os-version <x.y.z>", "the desktop system's version the client reads",
        [](auto& a) { return a.size() == 1 && NSProcessInfo::setOperatingSystemVersionTextForTesting(a[0]); }}},
  };
}

// Registers while the program's statics are initialised, before start() has set a stream or hooks.
// That works because commands() only builds the table; the handlers use the process state when
// they run.
const bool kRegistered = VeltHostRegisterCommands(900, commands());

}  // namespace
