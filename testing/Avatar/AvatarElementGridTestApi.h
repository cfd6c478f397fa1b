#pragma once

// The avatar editor's item grid as its user works it: the store's items of
// a tab, shown with the editor's part as the delegate, a click on an item's
// picture, the pointer over one, and what each cell shows.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/Avatar/AvatarEditorCopies.h"
#include "testing/Avatar/AvatarGridDelegate.h"
#include "testing/Avatar/AvatarRecords.h"
#include "testing/Result.h"

class NSWindow;

namespace velt_testing {

template <class Copy>
class AvatarElementGridTestApi {
 public:
  using Model = typename Copy::Model;
  using ElementView = typename Copy::ElementView;

  explicit AvatarElementGridTestApi(std::shared_ptr<ElementView> grid) : grid_(std::move(grid)) {}

  // The grid under the window's content view; nullopt when it holds none.
  static std::optional<AvatarElementGridTestApi> in(const std::shared_ptr<NSWindow>& window);
  // A category's items as the editor's tab lists them: the none item first
  // when asked (elements only), each marked with the tab and its category,
  // and one without a name named after the tab and its place.
  static std::vector<std::shared_ptr<Model>> itemsFromStore(AvatarItemKind kind, int category, bool none,
                                                            const std::string& title);
  // The window's grid (a new one at the editor's size when it has none)
  // showing the items, with a delegate that starts a picked element's
  // download as the manager does.
  static AvatarElementGridTestApi show(const std::shared_ptr<NSWindow>& window,
                                       std::vector<std::shared_ptr<Model>> items);

  // A click on the item's picture; the pointer onto it (an empty name: off
  // every cell).
  Result<> pick(const std::string& name);
  Result<> hover(const std::string& name);

  AvatarGridState state() const;
  const std::shared_ptr<ElementView>& grid() const { return grid_; }

 private:
  std::shared_ptr<ElementView> grid_;
};

extern template class AvatarElementGridTestApi<MainAvatarEditorCopy>;
extern template class AvatarElementGridTestApi<MeetingAvatarEditorCopy>;

}  // namespace velt_testing
