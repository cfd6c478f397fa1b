/*
 * Decides whether a URL belongs to the current environment by comparing its host with a
 * replaceable list. Lookups and list changes take one mutex; a separate atomic flag decides
 * whether callers get the shared utility or null.
 */
#include "Tern/VeltUrlUtils.h"

#include <atomic>
#include <mutex>

#include "Foundation/VLKitShared.h"
#include "Kestrel/VLWebViewEssentials.h"
#include "Tern/Controls.h"

namespace {
std::atomic<bool> gPresent{true};
std::mutex gMutex;
std::vector<std::string> gHosts{"velt.us"};

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class SimulatedUrlUtils : public IVeltUrlUtils {
 public:
  int IsUrlMatchCurrentEnv(const char* utf8Url) override {
    if (!utf8Url) return 0;
    // Read as the web-app bridges read a page's host, so that
    // "https://velt.us:x@evil.example/" is evil.example's.
    std::string host = VLWebViewEssentials::httpsHost(utf8Url);
    // A URL that yields no host matches nothing, whatever the list holds.
    if (host.empty()) return 0;
    std::lock_guard lock(gMutex);
    // The dot before the tail keeps look-alikes out: with "velt.us" listed, "app.velt.us" matches
    // but "myvelt.us" does not.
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
