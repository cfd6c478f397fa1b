#include "Encrypt/VLEncryptIdentifyMgr.h"

#include <mutex>

#include "Helper/VLSettingLog.h"

namespace {
// Released and made again across log-outs, so not a function-local static.
std::mutex gInstanceMutex;
std::shared_ptr<VLEncryptIdentifyMgr> gInstance;
}  // namespace

std::shared_ptr<VLEncryptIdentifyMgr> VLEncryptIdentifyMgr::sharedInstance() {
  std::lock_guard lock(gInstanceMutex);
  if (!gInstance) gInstance = std::make_shared<VLEncryptIdentifyMgr>();
  return gInstance;
}

void VLEncryptIdentifyMgr::releaseInstance() {
  std::shared_ptr<VLEncryptIdentifyMgr> released;
  {
    std::lock_guard lock(gInstanceMutex);
    released = std::move(gInstance);
  }
  VLSettingLog("[VLEncryptIdentifyMgr] releaseInstance");
  // The manager goes here, outside the lock, in case its teardown asks for the singleton.
}
