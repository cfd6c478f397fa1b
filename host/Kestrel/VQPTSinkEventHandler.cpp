/*
 * Records each notice, then posts it under its own name to the default notification centre with
 * the payload under "object".
 */
#include "Kestrel/VQPTSinkEventHandler.h"

#include "Foundation/NSNotificationCenter.h"
#include "Foundation/RecordLimit.h"

namespace {
std::mutex gMutex;
VLRecord<VQPTSinkEventHandler::Notice>& notices() {
  static auto* n = new VLRecord<VQPTSinkEventHandler::Notice>();
  return *n;
}
}  // namespace

void VQPTSinkEventHandler::notify(const std::string& name, const nlohmann::json& object) {
  {
    // Released before the post, so an observer that calls back into this class does not block on
    // gMutex.
    std::lock_guard lock(gMutex);
    notices().push_back({name, object});
  }
  NSNotificationCenter::defaultCenter().postNotificationName(name, nullptr, {{"object", object}});
}

std::vector<VQPTSinkEventHandler::Notice> VQPTSinkEventHandler::noticesForTesting() {
  std::lock_guard lock(gMutex);
  return notices();
}

void VQPTSinkEventHandler::resetForTesting() {
  std::lock_guard lock(gMutex);
  notices().clear();
}
