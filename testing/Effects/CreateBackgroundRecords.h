#pragma once

// What the effects page's search entries and its create-background flow
// show, in standard types only: the hooks answer velt-host these records
// as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

struct EffectsSearchEntry {
  std::string key, text;
  std::int32_t tab = 0;
  bool toBottom = false;
};

struct EffectsSearchEntries {
  std::vector<EffectsSearchEntry> entries;
  std::vector<std::int32_t> types;
  std::string highlighted;
};

struct AIImageLoad {
  std::string url;
  std::vector<std::string> headers;  // names only: their values are the platform's secrets
};

struct AIImagePage {
  std::string state;  // waiting, loading, shown, failed
  std::string appId;
  std::int64_t appType = 0;
  std::uint64_t fires = 0;
  bool webView = false;
  bool webViewHidden = false;
  std::string error;
  std::vector<AIImageLoad> loads;
};

struct CreateBackgroundState {
  bool flow = false;
  std::optional<AIImagePage> aiPage;  // nullopt until the flow has made it
};

enum class AIImageNavigation { Start, Finish, Fail, Terminate };

}  // namespace velt_testing
