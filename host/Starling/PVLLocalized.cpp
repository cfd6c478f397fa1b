#include "Starling/PVLLocalized.h"

#include "Foundation/NSBundle.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"

PVLLocalized& PVLLocalized::shared() { return *VLKitShared<PVLLocalized>(); }

void PVLLocalized::registerBundle(const std::shared_ptr<NSBundle>& bundle) {
  if (!bundle) return;
  std::lock_guard lock(mutex_);
  vl_recordBounded(bundles_, bundle->bundlePath());
}

void PVLLocalized::clearCache() {
  std::lock_guard lock(mutex_);
  ++cacheClears_;
}

std::vector<std::string> PVLLocalized::registeredBundlePathsForTesting() {
  std::lock_guard lock(mutex_);
  return bundles_;
}

int PVLLocalized::cacheClearCountForTesting() {
  std::lock_guard lock(mutex_);
  return cacheClears_;
}

void PVLLocalized::resetForTesting() {
  std::lock_guard lock(mutex_);
  bundles_.clear();
  cacheClears_ = 0;
}
