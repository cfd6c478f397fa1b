#pragma once

// What the Keyboard Shortcuts page's test API reads, in standard types
// only: the hooks answer velt-host these records as they are.

#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

struct ShortcutsGlobalBox {
  bool checked = false;
  bool enabled = false;
};

// A row of the list, from 0: a group (its title and open state) or an entry.
struct ShortcutsRow {
  long row = 0;
  bool selected = false;
  bool isGroup = false;
  std::string group;
  bool open = false;
  std::string entry, label, combo;
  bool conflict = false;
  bool warning = false;
  bool editable = false;
  std::optional<ShortcutsGlobalBox> global;
};

struct ShortcutsState {
  std::string title;
  std::vector<ShortcutsRow> rows;
  std::optional<std::string> errorLine;  // none while hidden
};

}  // namespace velt_testing
