#pragma once

// The cartoon avatar editor in its window, as its user works it: the tab
// strip (a click near a column's edge, the arrow keys, the arrows), Tab,
// Escape, Apply, Cancel and the unsaved-changes prompt, and what each shows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/Avatar/AvatarEditorCopies.h"
#include "testing/Avatar/AvatarRecords.h"
#include "testing/Frame.h"
#include "testing/Result.h"

class NSWindow;

namespace velt_testing {

template <class Copy>
class AvatarEditorTestApi {
 public:
  using Window = typename Copy::Window;
  using Controller = typename Copy::Controller;
  using Model = typename Copy::Model;
  enum class Side { Left, Right };
  enum class Prompt { Exit, Keep, Escape };

  AvatarEditorTestApi(std::shared_ptr<Window> window, std::shared_ptr<Controller> editor)
      : window_(std::move(window)), editor_(std::move(editor)) {}

  // A new editor in an avatar window of its own, with the delegate in the
  // manager's place: attached to the page window when that hosts windows
  // (scenes 1 and 2), else centred on its own, and placed as the manager
  // places it, hearing that it appears.
  static AvatarEditorTestApi placeAlone(long scene, const std::shared_ptr<NSWindow>& pageWindow,
                                        std::shared_ptr<typename Copy::ControllerDelegate> delegate);

  // What the manager hands the editor: the tabs (one selected, -1 none) and
  // a tab's items.
  void setTabs(const std::vector<std::string>& titles, int selected);
  void setItems(std::vector<std::shared_ptr<Model>> items);

  Result<> clickTab(const std::string& title);
  // Left and Right go to the strip; Tab (with its flags) to the window's key
  // loop; any other key to the window.
  void key(std::uint16_t code, unsigned long long flags = 0);
  void arrow(Side side);
  void apply();
  void cancel();
  Result<> answerPrompt(Prompt answer);
  // The editor leaves the window, which closes.
  void close();

  std::vector<AvatarEditorTab> tabs() const;
  std::optional<Frame> line() const;
  AvatarEditorArrows arrows() const;
  std::string voiceOver() const;
  // The preview's record as text; nullopt before its first call.
  std::optional<std::string> previewState() const;
  // The prompt's text while it shows, else empty.
  std::string prompt() const;
  bool applyEnabled() const;
  bool cancelEnabled() const;

  const std::shared_ptr<Window>& window() const { return window_; }
  const std::shared_ptr<Controller>& editor() const { return editor_; }

 private:
  std::shared_ptr<Window> window_;
  std::shared_ptr<Controller> editor_;
};

extern template class AvatarEditorTestApi<MainAvatarEditorCopy>;
extern template class AvatarEditorTestApi<MeetingAvatarEditorCopy>;

}  // namespace velt_testing
