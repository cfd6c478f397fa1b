#pragma once

// The avatar editor: its page alone in a window of its own with a recording
// manager behind it (the editor's reports worded as velt-host prints them),
// the item grid of the open editor, and the avatar window a manager opened.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VeltHostHooks.h"
#include "testing/Avatar/AvatarRecords.h"
#include "testing/Frame.h"
#include "testing/Result.h"

// The editor page's window: where it is (host: the page window's title, "a
// window" when it has none, "none" on its own), its strip, buttons, preview
// ("no call yet" before its first) and prompt, what the editor told its
// manager since the last answer, and its grid.
struct VeltHostAvatarWindow {
  long scene = 0, level = 0;
  std::string host;
  bool movable = false, key = false;
  std::vector<velt_testing::AvatarEditorTab> tabs;
  std::optional<velt_testing::Frame> line;
  velt_testing::AvatarEditorArrows arrows;
  std::string voiceOver;
  bool apply = false, cancel = false;
  std::string preview, prompt;
  std::vector<std::string> reports;
  std::optional<velt_testing::AvatarGridState> grid;
};

// The window while it shows; a close answers what the editor told on its way out.
struct VeltHostAvatarWindowAnswer {
  std::optional<VeltHostAvatarWindow> window;
  std::vector<std::string> reports;
};

struct VeltHostStoredAvatar {
  std::string id, thumbnail;
  std::size_t parts = 0;
};

// The avatar creator (null without a window), the store's avatars and the
// avatar folder's files with their sizes.
struct VeltHostAvatarCreator {
  std::optional<velt_testing::AvatarCreatorState> creator;
  std::vector<VeltHostStoredAvatar> avatars;
  std::vector<std::string> folder;
};

enum class VeltHostAvatarSide { Left, Right };
enum class VeltHostAvatarPrompt { Exit, Keep, Escape };
enum class VeltHostAvatarChanges { Yes, No, Unanswered };

class IVeltHostAvatarEditorHooks : public VeltHostHookArea {
 public:
  using Window = velt_testing::Result<VeltHostAvatarWindowAnswer>;

  // The editor page alone.
  virtual Window window() = 0;
  virtual Window openAlone(long scene) = 0;
  virtual Window setTabs(const std::vector<std::string>& titles, int selected) = 0;
  virtual Window setItems(velt_testing::AvatarItemKind kind, int category, bool none) = 0;
  virtual Window clickTab(const std::string& title) = 0;
  virtual Window key(std::uint16_t code, unsigned long long flags) = 0;
  virtual Window arrow(VeltHostAvatarSide side) = 0;
  virtual Window apply() = 0;
  virtual Window cancel() = 0;
  virtual Window answerPrompt(VeltHostAvatarPrompt answer) = 0;
  virtual Window setChanges(VeltHostAvatarChanges answer) = 0;
  virtual Window close() = 0;

  // The grid of the editor the shown page's Avatars section opened; a
  // pick or the pointer goes to the editor page's window when it is open.
  virtual velt_testing::Result<> showGrid(velt_testing::AvatarItemKind kind, int category, bool none) = 0;
  virtual velt_testing::Result<> pick(const std::string& name) = 0;
  // An empty name: off every cell.
  virtual velt_testing::Result<> hover(const std::string& name) = 0;

  // The avatar window of the shown page's manager, else of the host's own page's.
  virtual velt_testing::Result<VeltHostAvatarCreator> creator() = 0;
  virtual velt_testing::Result<> clickCreator(const std::string& button) = 0;
  virtual velt_testing::Result<> creatorTab(const std::string& title) = 0;
};
