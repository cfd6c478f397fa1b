/*
 * Stands in for the file content manager by recording each components path it is given. The
 * manager itself has no state: paths and the presence switch sit in one shared State behind a
 * mutex.
 */
#include <mutex>

#include "App/IFileContentMgr.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"

namespace {

struct State {
  std::mutex mutex;
  bool present = true;
  VLRecord<std::string> paths;
};

State& state() { return *VLKitShared<State>(); }

class SimFileContentMgr : public IFileContentMgr {
 public:
  void SetVComponentsPath(const Bsk::CStringT<char>& path) override {
    std::lock_guard lock(state().mutex);
    state().paths.push_back(path.str());
  }
};

}  // namespace

// The session id is ignored, so every session shares one manager, or gets null while it is
// switched off.
IFileContentMgr* GetFileContentMgrBySessoinId(const char*) {
  std::lock_guard lock(state().mutex);
  return state().present ? VLKitShared<SimFileContentMgr>().get() : nullptr;
}

namespace app_controls {

void setFileContentMgrPresent(bool present) {
  std::lock_guard lock(state().mutex);
  state().present = present;
}

std::vector<std::string> fileContentMgrComponentPaths() {
  std::lock_guard lock(state().mutex);
  return state().paths;
}

void resetFileContentMgr() {
  std::lock_guard lock(state().mutex);
  state().present = true;
  state().paths.clear();
}

}  // namespace app_controls
