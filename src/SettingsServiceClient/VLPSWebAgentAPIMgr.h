#pragma once

#include <memory>
#include <string>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSWebAgentSink;

// The scene's web agent: the service's web pages.
class VLPSWebAgentAPIMgr : public VLPSObject {
 public:
  explicit VLPSWebAgentAPIMgr(VLPSScene scene);
  ~VLPSWebAgentAPIMgr() override;
  static std::shared_ptr<VLPSWebAgentAPIMgr> defaultShared();
  static std::shared_ptr<VLPSWebAgentAPIMgr> clipsShared();

  void registerSink();
  void unregisterSink();
  // Nothing for an empty id.
  void setLanguageID(const std::string& languageID);

 private:
  std::unique_ptr<VLPSWebAgentSink> sink_;
};
