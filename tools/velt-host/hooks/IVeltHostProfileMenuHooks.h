#pragma once

// The profile menu the host opens at the user's avatar: its rows, header,
// status field and usage events, and the host's and user's acts on it. Each
// act answers the menu's state after it; refused while there is no menu.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/ProfileMenu/ProfileMenuRecords.h"
#include "testing/Result.h"

using VeltHostMenuRow = velt_testing::ProfileMenuRow;
using VeltHostFrame = velt_testing::Frame;

// The menu, its header and field as the test API reads them, with the
// credits popups open and the usage events tracked since the state was last
// answered.
struct VeltHostProfileMenuState : velt_testing::ProfileMenuState {
  std::size_t creditsPopups = 0;
  struct Event {
    std::int32_t source = 0, feature = 0, type = 0, name = 0, location = 0;
  };
  std::vector<Event> events;
};

// A choice down a path, and the state after it.
struct VeltHostMenuChoice {
  bool chosen = false;
  VeltHostProfileMenuState state;
};

enum class VeltHostProfileMenuKeyTarget { Header, Status };

class IVeltHostProfileMenuHooks : public VeltHostHookArea {
 public:
  using State = velt_testing::Result<VeltHostProfileMenuState>;

  virtual State state() = 0;
  virtual State open(double x, double y, unsigned corner) = 0;
  virtual State close() = 0;
  virtual State refresh() = 0;
  // Rows from 0; a row past the end is none.
  virtual State openSub(std::size_t row) = 0;
  virtual State closeSub() = 0;
  virtual State select(std::size_t row) = 0;
  virtual State pressKey(VeltHostProfileMenuKeyTarget target, std::uint16_t code) = 0;
  // The host edits the status message in its own note view.
  virtual State setStatusEditable(bool on) = 0;
  virtual State typeStatus(const std::string& text) = 0;
  virtual State endStatus() = 0;
  virtual State clickEmail() = 0;
  virtual State creditsUpdated() = 0;
  // Chooses down a path of titles (or keys) in whichever menu is open.
  virtual velt_testing::Result<VeltHostMenuChoice> choose(const std::vector<std::string>& path) = 0;
};
