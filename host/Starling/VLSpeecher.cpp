#include "Starling/VLSpeecher.h"
#include "Foundation/RecordLimit.h"

#include <mutex>

namespace {
std::mutex gMutex;
VLRecord<std::string> gSpoken;
}  // namespace

void VLSpeecher::speakString(const std::string& text) {
  std::lock_guard lock(gMutex);
  gSpoken.push_back(text);
}
std::vector<std::string> VLSpeecher::spokenStringsForTesting() {
  std::lock_guard lock(gMutex);
  return gSpoken;
}
void VLSpeecher::resetForTesting() {
  std::lock_guard lock(gMutex);
  gSpoken.clear();
}
