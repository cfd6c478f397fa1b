#pragma once

// The Avatars section of the effects page on screen (the stand-alone
// window's, else the first live page's): its tiles, the footer's switch,
// the editor it opened, and its banner. Acts answer done or the refusal;
// velt-host prints the section afresh after them.

#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Avatar/AvatarRecords.h"
#include "testing/Effects/AvatarTilesRecords.h"
#include "testing/Result.h"

// kind none|create|animal|cartoon|realistic|banner (? for another).
struct VeltHostAvatarTile : velt_testing::AvatarTileState {
  bool editable = false;
};

struct VeltHostAvatarsEditor {
  bool realistic = false;
  long type = 0, index = 0;
  std::optional<velt_testing::AvatarGridState> grid;
};

struct VeltHostAvatars {
  bool enabled = false, signInTile = false;
  std::vector<VeltHostAvatarTile> tiles;
  // The footer's keep-for-all-meetings switch, when animal avatars do not share the section.
  std::optional<bool> keepForAllMeetings;
  std::optional<VeltHostAvatarsEditor> editor;
  bool mask = false;
};

// Where the banner's arrow points, and its title and width.
struct VeltHostAvatarBanner {
  std::string title;
  double width = 0;
  double arrow = 0;
};

class IVeltHostAvatarsHooks : public VeltHostHookArea {
 public:
  virtual velt_testing::Result<VeltHostAvatars> avatars() = 0;
  virtual velt_testing::Result<> click(const std::string& name) = 0;
  virtual velt_testing::Result<> edit(const std::string& name) = 0;
  virtual velt_testing::Result<> flipSwitch() = 0;
  virtual velt_testing::Result<> closeEditor() = 0;
  // nullopt while the section offers none.
  virtual velt_testing::Result<std::optional<VeltHostAvatarBanner>> banner() = 0;
};
