#pragma once

#include <memory>
#include <optional>
#include <string>

#include "SettingsServiceClient/VLPSObject.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"

class VLPSWebAgentSink;
namespace ps {
class IPSWebAgentAPI;
}

// The scene's web agent: web addresses, the web session token, the upgrade
// question, the web pages' language and the telemetry modules. Empty answers
// are nil; without the web agent every answer is nil or NO.
class VLPSWebAgentAPIMgr : public VLPSObject {
 public:
  explicit VLPSWebAgentAPIMgr(VLPSScene scene);
  ~VLPSWebAgentAPIMgr() override;
  static std::shared_ptr<VLPSWebAgentAPIMgr> defaultShared();
  static std::shared_ptr<VLPSWebAgentAPIMgr> clipsShared();

  ps::IPSWebAgentAPI* webAgentAPI() const;
  std::optional<std::string> shareURL(const std::optional<std::string>& recordingID);
  std::optional<std::string> libraryUrl();
  // With "https://" in front unless the text names its scheme.
  std::optional<std::string> domain();
  // A secret: handed to the caller and never logged.
  std::optional<std::string> vak();
  bool canUpgrade();
  // Nothing for an empty id.
  void setLanguageID(const std::string& languageID);
  // Loads the telemetry modules from the folder whose code signatures were
  // checked, and from no other.
  void loadTelemetryBiz();

  void registerSink();
  void unregisterSink();

 private:
  VLPSSharedSinkSlot<VLPSWebAgentSink> sink_;
};
