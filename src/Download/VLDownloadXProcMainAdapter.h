#pragma once

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "Download/VLDownloadXProcTypeEntry.h"
#include "Foundation/NSObject.h"

// The main side of the download route, the URL handler of feature path
// "download": runs at most one download per type for every child that asks
// and withdraws it when the last one cancels. A child is the sender the bus
// names for the call; the child id in a payload is not believed.
class VLDownloadXProcMainAdapter : public NSObject {
 public:
  static std::shared_ptr<VLDownloadXProcMainAdapter> shared();
  // Registers the handler class with the URL-invocation centre.
  static void load();
  static nlohmann::json vl_urlRequestInfo();
  static std::shared_ptr<VLDownloadXProcMainAdapter> vl_urlSharedTarget() { return shared(); }

  // Replies: a boolean. sender: the calling process's child id as the bus
  // knows it.
  nlohmann::json startDownload(const nlohmann::json& payload, const std::string& sender);
  nlohmann::json cancelDownload(const nlohmann::json& payload, const std::string& sender);
  void closeNebulonDialogue(const nlohmann::json& payload);

  const std::map<VLDownloadType, std::shared_ptr<VLDownloadXProcTypeEntry>>& entriesByType() const {
    return entriesByType_;
  }

 private:
  void removeEntry(const std::shared_ptr<VLDownloadXProcTypeEntry>& entry);

  std::map<VLDownloadType, std::shared_ptr<VLDownloadXProcTypeEntry>> entriesByType_;
};
