#pragma once

// What the effects page's Video Filters section and the effects manager's
// alerts show, in standard types only: the hooks answer velt-host these
// records as they are.

#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

struct FilterTile {
  std::string name;
  bool selected = false;
  bool effective = false;
  bool downloading = false;
  bool disabled = false;
  std::string disableTip;
};

struct FiltersState {
  bool enabled = false;
  std::vector<FilterTile> tiles;
  // The footer's "apply to all meetings" switch.
  bool applyToAll = false;
};

struct EffectsAlert {
  bool visible = false;
  std::string message;
  std::vector<std::string> buttons;
};

// Each alert once made; the green-screen question with the keying the manager uses.
struct EffectsAlerts {
  std::optional<EffectsAlert> consent, applyFailed, modelDownloading, greenScreen;
  bool smartKeying = false;
};

}  // namespace velt_testing
