#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The shortcuts page's fixed tables.
struct VLShortcutLabel {
  std::string identifier;
  std::string labelKey;
  bool localised;  // NO: the key is shown as it is
};
// Every hot-key id the page can name, with its label.
const std::vector<VLShortcutLabel>& VLShortcutLabels();

struct VLShortcutEntry {
  std::string identifier;
  // Listed only while the web setting lets meeting controls hide.
  bool onlyWithAutoHideInterfaces;
};
const std::vector<VLShortcutEntry>& VLShortcutMeetingEntries();
// The General group's entries (the group is built but not shown).
const std::vector<std::string>& VLShortcutGeneralEntries();

inline constexpr std::int32_t kVLShortcutNotReported = -1;
// The groups in the model builder's order, with their tracking subcategory.
struct VLShortcutGroup {
  std::string titleKey;
  std::int32_t subcategory;
};
const std::vector<VLShortcutGroup>& VLShortcutGroups();
