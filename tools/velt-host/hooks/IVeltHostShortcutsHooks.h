#pragma once

// The Keyboard Shortcuts page on screen, as its user works it. An entry is
// named by its id ("on-off-audio") or its label ("mute-audio"). Each act
// answers the page's state after it.

#include <string>

#include "VeltHostHooks.h"
#include "testing/Result.h"
#include "testing/Shortcuts/ShortcutsRecords.h"

using VeltHostShortcutsRow = velt_testing::ShortcutsRow;

struct VeltHostShortcutsState : velt_testing::ShortcutsState {
  // After a recording: whether the recorder took the combination.
  bool recorded = true;
};

class IVeltHostShortcutsHooks : public VeltHostHookArea {
 public:
  using State = velt_testing::Result<VeltHostShortcutsState>;

  virtual State state() = 0;
  // A combination as "cmd+shift+a".
  virtual State record(const std::string& entry, const std::string& combo) = 0;
  virtual State clear(const std::string& entry) = 0;
  virtual State setGlobal(const std::string& entry, bool on) = 0;
  virtual State restore() = 0;
  virtual State clickRow(long row) = 0;
};
