#pragma once

// What the Audio page's test APIs read, in standard types only: the hooks
// answer velt-host these records as they are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

struct UnmuteRow {
  std::string id, name;
  bool selected = false;
  bool hover = false;
};

struct UnmuteDialogState {
  std::vector<UnmuteRow> rows;
  std::optional<std::string> noOne;  // none while the label is hidden
  bool removeEnabled = false;
  std::int64_t hoverRow = -1;
};

}  // namespace velt_testing
