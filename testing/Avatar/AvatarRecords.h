#pragma once

// What the avatar editor's test APIs read, in standard types only, so
// velt-host reads them from the hooks' answers too.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "testing/Frame.h"

namespace velt_testing {

// A cell of the editor's item grid: kind none|colour|effect|element, ring
// none|selected|hover, look picture|placeholder|error.
struct AvatarGridCell {
  std::string name, kind;
  bool selected = false;
  std::string ring;
  bool spinner = false, veil = false;
  std::string look, voiceOver;
};

struct AvatarGridState {
  double cellSide = 0;
  std::uint64_t columns = 0;
  std::string label;
  std::vector<AvatarGridCell> cells;
};

struct AvatarEditorTab {
  std::string title;
  double width = 0;
  bool selected = false;
};

// The strip's arrow buttons and their shades, shown or not.
struct AvatarEditorArrows {
  bool left = false, leftShade = false, right = false, rightShade = false;
};

struct PhotoGeneratedButton {
  std::string title;
  bool enabled = false;
};

// The last picture the host was handed: its size and which half leads
// (as chosen, mirrored, not mirrored).
struct PhotoGeneratedPicture {
  long width = 0, height = 0;
  std::string look;
};

// The photo-generated screens: the one shown (initial, picture taken, image
// selected, being built, none), its buttons, and on the initial screen its
// flags, error and no-camera panel.
struct PhotoGeneratedScreens {
  std::string screen;
  std::string announcement, later;
  std::optional<PhotoGeneratedPicture> received;
  bool spinner = false;
  struct Initial {
    std::uint64_t flags = 0;
    std::string error;
    bool noCamera = false;
  };
  std::optional<Initial> initial;
  std::optional<std::pair<long, long>> image;
  std::vector<PhotoGeneratedButton> buttons;
};

}  // namespace velt_testing

namespace velt_testing {

// Which of a category's lists the store hands a tab.
enum class AvatarItemKind { Elements, Colors, Effects };

}  // namespace velt_testing

namespace velt_testing {

// The avatar window a manager opened: where it is, the page it shows
// (none, cartoon editor, realistic flow, photo-generated screens, no page),
// the avatar, the manager's tabs (the selected one marked *), the grid, and
// the photo-generated screens or the cartoon editor's preview, Apply and
// prompt when they show.
struct AvatarCreatorState {
  bool shown = false, showing = false;
  long scene = 0;
  bool attached = false, key = false;
  std::string content, avatar;
  std::vector<std::string> tabs;
  std::optional<AvatarGridState> grid;
  std::optional<PhotoGeneratedScreens> photoGenerated;
  struct Editor {
    std::string preview;
    bool apply = false;
    std::string prompt;
  };
  std::optional<Editor> editor;
};

}  // namespace velt_testing
