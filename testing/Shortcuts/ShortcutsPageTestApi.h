#pragma once

// The Keyboard Shortcuts page as its user works it: an entry named by its
// id ("on-off-audio") or its label ("mute-audio"), its combination recorded
// or cleared, its global box, the restore button and a click on a row; and
// what the list and its error line show.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SettingDialog/NativePages/Shortcuts/VLHKTableCellView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableGroupView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyOutlineView.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"
#include "testing/Result.h"
#include "testing/Shortcuts/ShortcutsRecords.h"

namespace velt_testing {

class ShortcutsPageTestApi {
 public:
  using Page = VLSettingShortcutsViewController;

  using Row = ShortcutsRow;
  using State = ShortcutsState;

  explicit ShortcutsPageTestApi(std::shared_ptr<Page> page) : page_(std::move(page)) {}
  // The Shortcuts tab's page in a window; nullopt while it is not.
  static std::optional<ShortcutsPageTestApi> shown();

  std::shared_ptr<VLHotkeyOutlineView> outline() const { return page_->hotkeyOutlineViewNew(); }
  // The first row of that identifier ("VLHotkeyOnOffAudio"); -1 for none.
  long rowOf(const std::string& identifier) const;
  std::shared_ptr<VLHKTableCellView> cellOf(const std::string& identifier) const;
  std::shared_ptr<VLHKTableGroupView> groupCell() const;
  // An entry's cell by its id or label name; nullptr for none.
  std::shared_ptr<VLHKTableCellView> entryNamed(const std::string& name) const;

  // Answers whether the recorder took the combination ("cmd+shift+a").
  Result<bool> record(const std::string& entry, const std::string& combo);
  Result<> clear(const std::string& entry);
  Result<> setGlobal(const std::string& entry, bool on);
  void restore();
  // Rows from 0: a click gives the list the keyboard focus and selects an entry's row.
  Result<> clickRow(long row);

  State state() const;

 private:
  std::shared_ptr<Page> page_;
};

}  // namespace velt_testing
