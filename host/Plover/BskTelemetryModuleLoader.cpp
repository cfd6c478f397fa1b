/*
 * Records each module load request as a line of kind and folder, behind one mutex that the test
 * readers share.
 */
#include "Plover/BskTelemetryModuleLoader.h"
#include "Foundation/RecordLimit.h"

#include <mutex>

namespace Bsk {
namespace {
std::mutex gMutex;
VLRecord<std::string>& loads() {
  // Never deleted, so the list is still there for calls made while statics are destroyed at exit.
  static auto* list = new VLRecord<std::string>();
  return *list;
}
bool load(const char* kind, const char* folder) {
  std::lock_guard lock(gMutex);
  // A null folder is recorded too, as "TelemetryBiz " with nothing after the space, and then
  // answers false.
  loads().push_back(std::string(kind) + " " + (folder ? folder : ""));
  return folder != nullptr;
}
}  // namespace

bool BskTelemetryModuleLoader::DynamicLoadVeltTelemetryModule(const char* folder) {
  return load("VeltTelemetry", folder);
}
bool BskTelemetryModuleLoader::DynamicLoadTelemetryBizModule(const char* folder) {
  return load("TelemetryBiz", folder);
}

std::vector<std::string> BskTelemetryModuleLoader::loadsForTesting() {
  std::lock_guard lock(gMutex);
  return loads();
}

void BskTelemetryModuleLoader::resetForTesting() {
  std::lock_guard lock(gMutex);
  loads().clear();
}

}  // namespace Bsk
