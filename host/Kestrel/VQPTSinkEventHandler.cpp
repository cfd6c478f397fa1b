#include "Kestrel/VQPTSinkEventHandler.h"

#include "Foundation/NSNotificationCenter.h"

namespace {
std::mutex gMutex;
std::vector<VQPTSinkEventHandler::Notice>& notices() {
  static auto* n = new std::vector<VQPTSinkEventHandler::Notice>();
  return *n;
}
}  // namespace

void VQPTSinkEventHandler::notify(const std::string& name, const nlohmann::json& object) {
  {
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
