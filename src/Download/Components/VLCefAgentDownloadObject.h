#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Download/VLDownloadObject.h"

// The web-engine agent application, installed under the application-support
// folder. A newer version is not downloaded here: whoever set the upgrade
// handler upgrades it.
class VLCefAgentDownloadObject : public VLDownloadObject {
 public:
  VLDownloadType downloadType() const override { return VLDownloadTypeCefAgent; }
  std::int32_t productType() override { return 12; }
  std::vector<std::string> classRelatedFiles() const override { return {"VeltCefAgent.app"}; }
  ~VLCefAgentDownloadObject() override { upgradeStartHandler_ = nullptr; }
  std::string destinationDirectory() override;
  void updateIfNeededWithVersion(const std::string& version, const std::string& downloadURL) override;
  const std::function<void()>& upgradeStartHandler() const { return upgradeStartHandler_; }
  void setUpgradeStartHandler(std::function<void()> handler) { upgradeStartHandler_ = std::move(handler); }

 private:
  std::function<void()> upgradeStartHandler_;
};
