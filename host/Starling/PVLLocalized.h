#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/RecordLimit.h"

class NSBundle;

// The host's string tables. Language packs are bundles registered with it;
// the stand-in records each registration and cache clear.
class PVLLocalized {
 public:
  static PVLLocalized& shared();

  void registerBundle(const std::shared_ptr<NSBundle>& bundle);
  void clearCache();

  std::vector<std::string> registeredBundlePathsForTesting();
  int cacheClearCountForTesting();
  void resetForTesting();

 private:
  std::mutex mutex_;
  VLRecord<std::string> bundles_;
  int cacheClears_ = 0;
};
