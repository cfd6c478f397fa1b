#pragma once

// The avatar window a manager opened (the avatar creator), as its user
// works it: a tab of the editor's strip, its buttons, the prompt's, the
// realistic flow's cartoon choice and the photo-generated screens'.

#include <memory>
#include <string>

#include "testing/Avatar/AvatarEditorCopies.h"
#include "testing/Avatar/AvatarRecords.h"
#include "testing/Result.h"

namespace velt_testing {

template <class Copy>
class AvatarCreatorTestApi {
 public:
  using Manager = typename Copy::Manager;

  explicit AvatarCreatorTestApi(Manager& manager) : manager_(manager) {}

  // What the strip does with a click on the tab's column, wherever it is scrolled.
  Result<> clickTab(const std::string& title);
  // Apply, Cancel (or their titles), a prompt's exit, keep or button title,
  // cartoon in the realistic flow; on the photo-generated screens build or
  // a button's title.
  Result<> click(const std::string& button);
  // Needs the manager's window.
  AvatarCreatorState state() const;

 private:
  Manager& manager_;
};

extern template class AvatarCreatorTestApi<MainAvatarEditorCopy>;
extern template class AvatarCreatorTestApi<MeetingAvatarEditorCopy>;

}  // namespace velt_testing
