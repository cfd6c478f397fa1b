#include "Tern/VeltUrlUtils.h"

#include <atomic>
#include <mutex>

#include "Foundation/VLKitShared.h"
#include "Tern/Controls.h"

namespace {
std::atomic<bool> gPresent{true};
std::mutex gMutex;
std::vector<std::string> gHosts{"velt.us"};

std::string hostOf(const std::string& url) {
  auto start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  auto end = url.find_first_of("/:?#", start);
  return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class SimulatedUrlUtils : public IVeltUrlUtils {
 public:
  int IsUrlMatchCurrentEnv(const char* utf8Url) override {
    if (!utf8Url) return 0;
    std::string host = hostOf(utf8Url);
    std::lock_guard lock(gMutex);
    for (const auto& env : gHosts)
      if (host == env || endsWith(host, "." + env)) return 1;
    return 0;
  }
};
}  // namespace

IVeltUrlUtils* GetVeltUrlUtils() { return gPresent ? VLKitShared<SimulatedUrlUtils>().get() : nullptr; }

namespace tern_controls {
void setUrlUtilsPresent(bool present) { gPresent = present; }
void setCurrentEnvHosts(const std::vector<std::string>& hosts) {
  std::lock_guard lock(gMutex);
  gHosts = hosts;
}
void reset() {
  setUrlUtilsPresent(true);
  setCurrentEnvHosts({"velt.us"});
}
}  // namespace tern_controls
