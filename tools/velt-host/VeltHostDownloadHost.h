#pragma once

// What velt-host's download command files share: the module's manager as
// velt-host sets it up, and what pages and prompt panels are told of a
// component.

#include <chrono>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "Base/VLOndemandProtocol.h"
#include "VeltHostProcess.h"
#include "hooks/IVeltHostComponentsHooks.h"

namespace velt_host_download {

inline std::ostream& out() { return VeltHostProcess::out(); }

inline constexpr auto kDownloadWait = std::chrono::minutes(10);

const char* stageName(VLDownloadStage stage);

// Once: the simulated application bundle, the finish printer and the web
// service's replies wired to the module's manager.
std::shared_ptr<VLOndemandProtocol> manager();

// The module's manager, except that a component velt-host marks missing is
// not installed; pages and prompt panels ask it through the router. A
// missing component given an outcome downloads to that end at once (a
// success installs it).
class ComponentPresence : public VLOndemandProtocol {
 public:
  explicit ComponentPresence(std::shared_ptr<VLOndemandProtocol> real) : real_(std::move(real)) {}
  std::set<VLDownloadType> missing;
  std::map<VLDownloadType, VLDownloadResult> outcomes;
  bool isInstalledForType(VLDownloadType type) override {
    return !missing.count(type) && real_->isInstalledForType(type);
  }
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

// Whether the web service has a component server to answer checks with (a
// meeting process asks the main one); says so when not.
bool componentServerSet();

// Registered in the manager's place on first use.
std::shared_ptr<ComponentPresence> componentPresence();

// The language packs, the font and the ringtone updater, as the module keeps them.
IVeltHostComponentsHooks& components();

}  // namespace velt_host_download
