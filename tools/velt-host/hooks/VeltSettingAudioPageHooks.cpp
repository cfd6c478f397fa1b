// The Audio page's dialogs' hooks, through their test APIs.

#include <memory>
#include <optional>

#include "IVeltHostAudioPageHooks.h"
#include "VeltHostHooksRegistry.h"
#include "testing/Audio/UnmuteDialogTestApi.h"

namespace {

using velt_testing::Result;
using velt_testing::UnmuteDialogState;
using velt_testing::UnmuteDialogTestApi;

constexpr const char kNoUnmuteDialog[] = "no unmute-privacy dialog is shown";

class AudioPageHooks final : public IVeltHostAudioPageHooks {
 public:
  Unmute unmute() override {
    auto dialog = UnmuteDialogTestApi::shown();
    if (!dialog) return Unmute::refused(kNoUnmuteDialog);
    return dialog->state();
  }

  Result<std::optional<UnmuteDialogState>> actOnUnmute(VeltHostUnmuteAction action, long row) override {
    using Answer = Result<std::optional<UnmuteDialogState>>;
    auto dialog = UnmuteDialogTestApi::shown();
    if (!dialog) return Answer::refused(kNoUnmuteDialog);
    Result<> done = Result<>::done();
    switch (action) {
      case VeltHostUnmuteAction::Select:
        done = dialog->select(row);
        break;
      case VeltHostUnmuteAction::Remove:
        done = dialog->remove();
        break;
      case VeltHostUnmuteAction::Cancel:
        dialog->cancel();
        return Answer(std::nullopt);
      case VeltHostUnmuteAction::Hover:
        dialog->hover(row);
        break;
      case VeltHostUnmuteAction::HoverOut:
        dialog->hoverOut();
        break;
    }
    if (!done) return Answer::refused(done.refusal());
    auto after = UnmuteDialogTestApi::shown();
    if (!after) return Answer::refused(kNoUnmuteDialog);
    return Answer(std::optional<UnmuteDialogState>(after->state()));
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostAudioPageHooks>(std::make_unique<AudioPageHooks>());

}  // namespace
